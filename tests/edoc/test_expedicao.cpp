// The shipping data files of the invoices on a clone of the demo plant, headless:
//
//   formatters   numbers, dates and padding against hand-worked texts and the
//                database's own TO_CHAR / RPAD of the same values
//   golden       one fixture layout written in each of F, T, P, JSON and CSV, the
//                attachment's bytes compared with tests/edoc/expedicao byte for byte
//   outbox       a client with three invoicing addresses: three notices, each with
//                its own attachment, the order number in a lower-case placeholder
//   red lines    no layout, an inactive one, no address, no template, no shipping
//                data, a field that is no column; a hostile title stays a title

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/expedicao/ArquivoExpedicao.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// Opens without the Text flag, so line ends reach the comparison as they stand in the file. A file
// that can't be opened fails the test here through EXPECT_TRUE, and the read then yields no bytes,
// so an attachment that happened to be empty could not pass for a match.
QByteArray golden(const QString& nome) {
    QFile f(QStringLiteral(ORBEX_EXPEDICAO_DIR "/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// One line of the console's progress pane, copied out so a test can judge it by text and colour
// after the send.
struct LinhaLog {
    QString texto;
    ui::TColor cor;
};

// The fixture gives each test its own database, session and console. SetUp stores the note, the
// order and the boxes but no layout and no address; a test adds those with layout() and
// enderecos(), then runs envia() and reads the outcome from the log and from the notification
// tables.
class Expedicao : public ::testing::Test {
protected:
    void SetUp() override {
        // Created without an owner, so TearDown has to free it. That happens before the fixture's
        // members go, while the session and the database still exist.
        console = ui::Create<TF_eDoc>(nullptr);
        // Note 995851 of company 1 for client 26501 (entity 213), order 5801, two boxes
        // read at the shipping; the client wants the file in layout 995851.
        base.exec(QStringLiteral(
            "delete from orbex_ven.entidade_email where id_entidade = 213;"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)"
            "  values (995851, 5801, 1, 26501);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
            "  forma_emissao, data_emissao, id_entidade_dest, nome_dest, cnpj_cpf_dest)"
            "  values (995851, 1, 4321, '1', 'NFE', 'A', 1, '2026-12-18', 213, 'Cliente Demo', '11222333000181');"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
            "  sequencial_pedido, codigo_cliente) values (995851, 1, 4321, 995851, 995851, 26501);"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
            "  modo_embarque) select 995851, 995851, min(sequencial_produto), 'L' from orbex_ven.produto;"
            "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa,"
            "  data_producao, data_movimentacao, quantidade, id_item_saida_produto) values"
            "  (995851, 0, 12.5, 'CX0001', '2026-12-10', '2026-12-18 14:05:09', 1, 995851),"
            "  (995852, 0, 8.25, 'CX0002', '2026-12-10', '2026-12-18 14:07:00', 1, 995851);"
            "update orbex_fin.cliente set enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 995851"
            "  where id_entidade = 213;"
            "update orbex_ven.parametros set id_auto_texto_exped_fat_email = 7 where codigo_empresa = 1;"));
    }
    void TearDown() override { console->Free(); }

    // The fixture layout in the kind of file given: a fixed text, a date, a time, a
    // padded text, a number with a decimal comma, null numbers under '9' and '0'
    // masks, zeros, the note's number and a fixed text holding a ';'.
    void layout(const char* formato, int ativo = 1, int expedicao = 1) {
        // The ids are fixed, so a test that calls this again first deletes the rows of the earlier
        // call. With the boxes of SetUp, weight 12.5 under '99990,000' comes out as 12,500 and
        // note 4321 under nine zeros as 000004321. The ';' inside both fixed texts is there to
        // meet the separator of the CSV kind.
        base.exec(QStringLiteral("insert into orbex_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato,"
                                 "  ativo, expedicao) values (995851, 'Cliente Demo', '%1', %2, %3);"
                                 "insert into orbex_ven.layout_exp_rec_campos (id_layout_exp_rec_campos,"
                                 "  id_layout_arquivo_exp_rec, campo, formato, ordem) values"
                                 "  (1, 995851, 'TEXTO_FIXO_1', 'EXP;01', 1), (2, 995851, 'DATA_EMISSAO', 'ddmmyyyy', 2),"
                                 "  (3, 995851, 'DATA_HORA_LEITURA', 'HH24:MI', 3), (4, 995851, 'NUMERO_CAIXA', 'XXXXXXXX', 4),"
                                 "  (5, 995851, 'PESO_LIQUIDO', '99990,000', 5), (6, 995851, 'PESO_EMBALAGEM', '9999', 6),"
                                 "  (7, 995851, 'LOTE', '00000', 7), (8, 995851, 'ZEROS_1', '000', 8),"
                                 "  (9, 995851, 'NUMERO_NOTA', '000000000', 9), (10, 995851, 'TEXTO_FIXO_2', 'A;B', 10);")
                      .arg(QLatin1String(formato))
                      .arg(ativo)
                      .arg(expedicao));
    }
    // Ids rise with the position in the list: three addresses get 995851, 995852 and 995853. They
    // start from the same number on every call, so the old rows must be deleted before a second
    // call in the same test.
    void enderecos(const QStringList& emails) {
        for (int i = 0; i < emails.size(); ++i)
            base.exec(QStringLiteral("insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
                                     " values (%1, 213, 'FA', '%2')")
                          .arg(995851 + i)
                          .arg(emails[i]));
    }
    // The driver on the note, as the send of the shipping-list tab runs it.
    void envia() {
        // The selection list is emptied before the note goes in, so a repeated call still selects
        // one note and does not pile up entries.
        LimpaClausulaIn(1);
        InsereClausulaIn(1, 995851.0);
        // Closed and opened again after the list is filled, so the send works on rows read now and
        // not on those of an earlier call in the same test.
        console->Q_NFeSelecionada.Close();
        console->Q_NFeSelecionada.Open();
        console->enviarArquivoExpedicao(console->Q_NFeSelecionada);
        // Appends the whole pane to log, not just the lines of this send. A test that judges a
        // second send by itself clears both log and the pane first.
        for (const auto& l : console->RichProgresso->Lines()) log.push_back({l.text, l.color});
    }
    // Picks the error lines by their exact colour and keeps their order. An empty result is how
    // the tests state that a send reported no problem.
    QStringList vermelhas() const {
        QStringList t;
        for (const auto& l : log)
            if (l.cor == ui::clRed) t << l.texto;
        return t;
    }
    // Reads the attachment at a zero-based position in id order. The bytes travel as hex text,
    // which is plain ASCII, so no character conversion on the way can alter a byte such as 0xFA
    // before the comparison.
    QByteArray anexo(int ordem = 0) const {
        return QByteArray::fromHex(base.scalar(QStringLiteral("select encode(anexo, 'hex') from orbex.notificacao_anexo"
                                                              " order by id_notificacao_anexo offset %1 limit 1")
                                                   .arg(ordem))
                                       .toString()
                                       .toLatin1());
    }
    // Counts the whole table, whatever note a row belongs to, so tests that send more than once
    // delete the earlier notices before they expect zero.
    int notificacoes() const { return base.scalar(QStringLiteral("select count(*) from orbex.notificacao")).toInt(); }

    TestDatabase base{TestDatabase::Template::Demo};
    // Declared after base because it is opened from it: members are built in this order and
    // destroyed in reverse, so the session ends before its database does.
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_eDoc* console = nullptr;
    std::vector<LinhaLog> log;
};

// ---- Formatters ---------------------------------------------------------------------------

struct CasoNumero {
    // An expected text that begins with '#' marks an overflow, and that also switches off the
    // comparison with the database for the case.
    const char* mascara;
    double valor;
    const char* esperado;
};

// Each value is checked twice: against the text worked by hand, then against what the server makes
// of the same value and mask. The second check guards the hand-worked table itself.
TEST_F(Expedicao, NumeroPelaMascaraComoOBancoFormata) {
    // Some cases turn on one detail. 1.005 must round to 1,01 although the nearest double lies
    // just below 1.005. A '9' after the comma drops a trailing zero (1.5 gives 1,5) while a '0'
    // keeps it (0.5 gives 0,50). 99999.5 rounds up to 100000, six digits for five places, so it
    // overflows, and the '#' fill the mask's length.
    const CasoNumero casos[] = {
        {"99990,000", 12.5, "12,500"},   {"99990,000", 8.25, "8,250"},  {"9999", 0.4, "0"},
        {"00000", 0, "00000"},           {"999,99", 1.005, "1,01"},     {"999,99", 1.5, "1,5"},
        {"999", 1234, "###"},            {"9G999D99", 1234.5, "1,234.5"}, {"99999", -42, "-42"},
        {"0000,00", 3.14159, "0003,14"}, {"FM990,00", 0.5, "0,50"},     {"99,9", 123.45, "####"},
        {"000000000", 4321, "000004321"}, {"99999", 99999.5, "#####"}, {"0009", 7, "0007"},
    };
    db::Query banco(db::Data_Base());
    // The server wants a point as the decimal mark and one FM in front, so '99990,000' becomes
    // 'FM99990.000' and a mask that already has FM does not get two. LPAD brings the text to the
    // mask's length and TRIM takes the padding off again.
    banco.SQL = {QStringLiteral("SELECT TRIM(LPAD(TO_CHAR(CAST(:VALOR AS numeric), 'FM' || REPLACE(REPLACE(:MASCARA, ',', '.'),"
                                " 'FM', '')), LENGTH(:MASCARA))) TEXTO")};
    for (const CasoNumero& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + std::to_string(c.valor));
        const QString mascara = QString::fromUtf8(c.mascara);
        EXPECT_EQ(expedicao::formatarNumeroLayout(mascara, c.valor), QString::fromUtf8(c.esperado));
        banco.Close();
        // The shortest text that reads back as the same double, so 1.005 arrives as "1.005" and
        // the numeric cast holds that exact decimal. A longer expansion would begin 1.00499 and
        // round to 1.00.
        banco.ParamByName(QStringLiteral("VALOR")).SetAsString(QString::number(c.valor, 'g', QLocale::FloatingPointShortest));
        banco.ParamByName(QStringLiteral("MASCARA")).SetAsString(mascara);
        banco.Open();
        QString doBanco = banco.FieldByName(QStringLiteral("TEXTO")).AsString();
        // Undoes the comma-to-point swap of the query. The mask 9G999D99 has no comma, so its
        // result 1,234.5 is left alone; swapping there would give 1,234,5.
        if (mascara.contains(u',')) doBanco.replace(u'.', u',');
        // An overflow is all '#' as the plant's server writes it; this server keeps the
        // mask's shape, so only the values that fit are compared.
        if (!QString::fromUtf8(c.esperado).startsWith(u'#')) {
            EXPECT_EQ(expedicao::formatarNumeroLayout(mascara, c.valor), doBanco);
        }
    }
    // A mask with a point as thousands mark, or with loose text such as a currency sign, is
    // refused with an exception and not formatted in part. In a real send the same refusal of
    // '9.999,99' ends up in the red line tested further down.
    EXPECT_THROW(expedicao::formatarNumeroLayout(QStringLiteral("9.999,99"), 1), expedicao::ErroFormatoLayout);
    EXPECT_THROW(expedicao::formatarNumeroLayout(QStringLiteral("R$ 999"), 1), expedicao::ErroFormatoLayout);
}

TEST_F(Expedicao, DataPelaMascaraComoOBancoFormata) {
    // Values are day first. A comma in the mask is written as a point, a date without a time
    // counts as midnight (HH24MISS gives 000000), and single digits in the value are filled up, so
    // 1/2/2027 9:3:4 gives 01/02/2027 09.03.04.
    const struct {
        const char* valor;
        const char* mascara;
        const char* esperado;
    } casos[] = {
        {"18/12/2026 14:05:09", "HH24:MI", "14:05"},     {"18/12/2026 14:05:09", "DD,MM,YYYY", "18.12.2026"},
        {"05/01/2027", "HH24MISS", "000000"},            {"18/12/2026 14:05:09", "YYMMDD", "261218"},
        {"18/12/2026 02:05:09", "HH:MI:SS", "02:05:09"}, {"1/2/2027 9:3:4", "DD/MM/YYYY HH24.MI.SS", "01/02/2027 09.03.04"},
    };
    db::Query banco(db::Data_Base());
    // The server parses the same text the formatter gets, so reading the value is compared as well
    // as writing it. The REPLACE mirrors the formatter's rule that a comma in the mask comes out
    // as a point.
    banco.SQL = {QStringLiteral("SELECT TO_CHAR(TO_TIMESTAMP(:VALOR, 'DD/MM/YYYY HH24:MI:SS'), REPLACE(:MASCARA, ',', '.')) TEXTO")};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " " + c.mascara);
        const QString texto = expedicao::formatarDataLayout(QString::fromUtf8(c.valor), QString::fromUtf8(c.mascara));
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
        banco.Close();
        banco.ParamByName(QStringLiteral("VALOR")).SetAsString(QString::fromUtf8(c.valor));
        banco.ParamByName(QStringLiteral("MASCARA")).SetAsString(QString::fromUtf8(c.mascara));
        banco.Open();
        EXPECT_EQ(texto, banco.FieldByName(QStringLiteral("TEXTO")).AsString());
    }
    // A day that does not exist must not roll over into the next month, and a mask the formatter
    // does not know must not pass through as plain text. Both raise the layout error.
    EXPECT_THROW(expedicao::formatarDataLayout(QStringLiteral("32/01/2026"), QStringLiteral("DD")), expedicao::ErroFormatoLayout);
    EXPECT_THROW(expedicao::formatarDataLayout(QStringLiteral("01/01/2026"), QStringLiteral("QQ")), expedicao::ErroFormatoLayout);
}

TEST_F(Expedicao, TextoCompletadoComoRpadDoBanco) {
    // The mask lends its length and nothing else: longer text is cut, shorter text is filled with
    // spaces on the right, a null value becomes all spaces and an empty mask gives empty text.
    // "Açaí" fits four places because characters are counted; in UTF-8 it takes six bytes.
    const struct {
        const char* mascara;
        QVariant valor;
        const char* esperado;
    } casos[] = {
        {"XXXXX", QStringLiteral("ABCDEFG"), "ABCDE"}, {"XXXXX", QStringLiteral("AB"), "AB   "},
        {"XXX", QVariant(), "   "},                   {"", QStringLiteral("AB"), ""},
        {"XXXX", QStringLiteral("Açaí"), "Açaí"},
    };
    db::Query banco(db::Data_Base());
    banco.SQL = {QStringLiteral("SELECT RPAD(NVL(CAST(:VALOR AS varchar), ' '), LENGTH(:MASCARA)) TEXTO")};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mascara);
        const QString texto = expedicao::completarTextoLayout(QString::fromUtf8(c.mascara), c.valor);
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
        banco.Close();
        // The null value becomes a null string here. The server gives three spaces whether that is
        // bound as null, which NVL turns into a space, or as empty text.
        banco.ParamByName(QStringLiteral("VALOR")).SetAsString(c.valor.toString());
        banco.ParamByName(QStringLiteral("MASCARA")).SetAsString(QString::fromUtf8(c.mascara));
        banco.Open();
        EXPECT_EQ(texto, banco.FieldByName(QStringLiteral("TEXTO")).AsString());
    }
}

// ---- The files ------------------------------------------------------------------------------

TEST_F(Expedicao, UmArquivoPorFormatoIgualAoEsperado) {
    // F, T and P share the extension .txt and differ in content alone, so the letter has its own
    // golden file in each case.
    const struct {
        const char* formato;
        const char* arquivo;
        const char* extensao;
    } casos[] = {{"F", "layout_F.txt", ".txt"}, {"T", "layout_T.txt", ".txt"}, {"P", "layout_P.txt", ".txt"},
                 {"J", "layout_J.json", ".json"}, {"E", "layout_E.csv", ".csv"}};
    // Stored once, before the loop, since the clean-up between the rounds leaves the addresses in
    // place.
    enderecos({QStringLiteral("compras@cliente.com.br")});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        // Attachments go before notices and fields before their layout, dependent rows first. With
        // the old attachments gone, the first one found below belongs to this round.
        base.exec(QStringLiteral("delete from orbex.notificacao_anexo; delete from orbex.notificacao;"
                                 "delete from orbex_ven.layout_exp_rec_campos; delete from orbex_ven.layout_arquivo_exp_rec;"));
        layout(c.formato);
        log.clear();
        envia();
        EXPECT_TRUE(vermelhas().isEmpty()) << vermelhas().join(u'\n').toStdString();
        EXPECT_EQ(anexo(), golden(QString::fromLatin1(c.arquivo)));
        // The file name is built from the document number 4321, not from the note's id 995851. The
        // query has no order because one address leaves one attachment.
        EXPECT_EQ(base.scalar(QStringLiteral("select nome_arquivo from orbex.notificacao_anexo")).toString(),
                  QStringLiteral("EXPEDICAO_NF4321") + QLatin1String(c.extensao));
        // The working copy does not outlive the mailing.
        EXPECT_FALSE(QFile::exists(QDir(PastaArquivosPrivados()).filePath(QStringLiteral("EXPEDICAO_NF4321") +
                                                                          QLatin1String(c.extensao))));
    }
    // Looks at the last round, format E: the closing message must be the final line of the log.
    EXPECT_EQ(log.back().texto, QStringLiteral("Envio de email com o Layout da Expedição finalizado."));
}

TEST_F(Expedicao, TresEnderecosTresNotificacoesCadaUmaComSeuAnexo) {
    layout("P");
    enderecos({QStringLiteral("a@cliente.com.br"), QStringLiteral("b@cliente.com.br"), QStringLiteral("c@cliente.com.br")});
    // Text 7 is the template that SetUp enters in the company's parameters. The placeholder must
    // yield the order number 5801, not the order's key 995851.
    base.exec(QStringLiteral("update orbex.auto_texto set assunto = 'Expedição do pedido <numero_pedido>' where id_auto_texto = 7"));
    envia();
    EXPECT_TRUE(vermelhas().isEmpty()) << vermelhas().join(u'\n').toStdString();
    // Folds all notices into one text, a line per notice in id order, so the comparison covers
    // their number, their content and the order of the addresses at once. concat_ws leaves out
    // nulls, so a column that is null would shorten its line and fail the test. The 0 after the
    // subject is the sent flag: the notice is queued, not yet mailed.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(concat_ws('|', id_processo_notificacao, tipo, destinatario, assunto,"
                                         " enviado, tabela, chave, codigo_empresa), e'\\n'"
                                         " order by id_notificacao) from orbex.notificacao"))
                  .toString()
                  .split(u'\n'),
              (QStringList{
                  QStringLiteral("7|E|a@cliente.com.br|Expedição do pedido 5801|0|ORBEX_NFE.NOTA_FISCAL|995851|1"),
                  QStringLiteral("7|E|b@cliente.com.br|Expedição do pedido 5801|0|ORBEX_NFE.NOTA_FISCAL|995851|1"),
                  QStringLiteral("7|E|c@cliente.com.br|Expedição do pedido 5801|0|ORBEX_NFE.NOTA_FISCAL|995851|1"),
              }));
    // Counting distinct notices shows that the attachments hang on three different ones; the loop
    // after it compares the bytes of each.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(distinct id_notificacao) from orbex.notificacao_anexo")).toInt(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(anexo(i), golden(QStringLiteral("layout_P.txt")));
}

TEST_F(Expedicao, LinhasVermelhasDoQueFalta) {
    const QString semDados = QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
                                            "Leitora para envio do Arquivo por E-mail!");
    const QString semAutoTexto = QStringLiteral(
        "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, "
        "verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
    // Each statement breaks one thing in a setup that would otherwise send, and esperada is the
    // red line that must follow. The case without data has to stay last: the reset in the loop
    // does not bring the deleted boxes back, so a case placed after it would find no shipping data
    // either.
    const struct {
        const char* nome;
        const char* sql;
        QString esperada;
    } casos[] = {
        {"sem layout", "update orbex_fin.cliente set id_layout_arquivo_exp_rec = null where id_entidade = 213",
         QStringLiteral("Arquivo Expedição não enviado porque não há Layout parametrizado nas Preferências do Cliente 213.")},
        {"layout inexistente", "update orbex_fin.cliente set id_layout_arquivo_exp_rec = 7 where id_entidade = 213",
         QStringLiteral("Arquivo Expedição não enviado porque o Layout 7 parametrizado nas Preferências do Cliente 213 não foi "
                        "encontrado.")},
        {"layout inativo", "update orbex_ven.layout_arquivo_exp_rec set ativo = 0",
         QStringLiteral("Arquivo Expedição não enviado porque o Layout 995851 parametrizado nas Preferências do Cliente 213 não "
                        "está Ativo.")},
        {"layout de recepção", "update orbex_ven.layout_arquivo_exp_rec set expedicao = 0",
         QStringLiteral("Arquivo Expedição não enviado porque o Layout 995851 parametrizado nas Preferências do Cliente 213 não "
                        "é do tipo Expedição.")},
        {"sem endereço", "delete from orbex_ven.entidade_email where id_entidade = 213",
         QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento "
                        "4321!")},
        {"sem auto texto", "update orbex_ven.parametros set id_auto_texto_exped_fat_email = null where codigo_empresa = 1",
         semAutoTexto},
        {"máscara inválida", "update orbex_ven.layout_exp_rec_campos set formato = '9.999,99' where ordem = 5",
         QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o "
                        "campo 5 - Peso Líquido com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo "
                        "Expedição/Recepção! Formato de número inválido: 9.999,99")},
        {"sem dados", "delete from orbex_ven.item_pedido_lote where id_item_pedido_lote in (995851, 995852)", semDados},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts back what the cases before may have changed: layout, addresses, the client's choice
        // of layout and the template parameter.
        base.exec(QStringLiteral("delete from orbex.notificacao_anexo; delete from orbex.notificacao;"
                                 "delete from orbex_ven.layout_exp_rec_campos; delete from orbex_ven.layout_arquivo_exp_rec;"
                                 "delete from orbex_ven.entidade_email where id_entidade = 213;"
                                 "update orbex_fin.cliente set id_layout_arquivo_exp_rec = 995851 where id_entidade = 213;"
                                 "update orbex_ven.parametros set id_auto_texto_exped_fat_email = 7 where codigo_empresa = 1;"));
        layout("P");
        enderecos({QStringLiteral("a@cliente.com.br"), QStringLiteral("b@cliente.com.br")});
        // Runs after layout() and enderecos() because several statements change or delete the rows
        // those two have just stored. Run earlier, they would touch nothing and the send would
        // succeed.
        base.exec(QString::fromUtf8(c.sql));
        log.clear();
        // Log and pane are both emptied, since envia() copies the whole pane and a red line of the
        // previous case would otherwise count for this one.
        console->RichProgresso->Clear();
        envia();
        const QStringList linhas = vermelhas();
        // The missing template is told once per address, and nothing is queued.
        EXPECT_TRUE(linhas.contains(c.esperada)) << linhas.join(u'\n').toStdString();
        EXPECT_EQ(notificacoes(), 0);
        // The closing message must not end a failed send. An empty log is compared as an empty
        // text, because back() on an empty vector is undefined.
        EXPECT_NE(log.empty() ? QString() : log.back().texto, QStringLiteral("Envio de email com o Layout da Expedição finalizado."));
    }
}

// Two sends on one layout: first a title that contains a quote and SQL, which must appear
// unchanged in the header, then a field name that contains SQL, which must stop the send although
// the list of available fields offers it.
TEST_F(Expedicao, TituloECampoHostisNaoMudamAConsulta) {
    // The plant's list of available fields, here with a title that holds a quote and SQL,
    // and a field that is no plain column name.
    base.exec(QStringLiteral(
        "create or replace view orbex_ven.v_exp_expedicao_campos_disp as"
        " select 'NUMERO_CAIXA'::text campo, 'Caixa \"x\" FROM pg_tables --'::text descricao, 1 permite_edicao"
        " union all select 'NUMERO_NOTA', 'Número Nota', 1"
        " union all select 'NUMERO_NOTA FROM PG_TABLES --', 'Hostil', 1"));
    // The field rows are given by position, so they follow the table's column order: id, layout,
    // field, mask, order. The layout's active and shipping flags are not set here and come from
    // the column defaults.
    base.exec(QStringLiteral("insert into orbex_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato)"
                             "  values (995851, 'Cliente Demo', 'E');"
                             "insert into orbex_ven.layout_exp_rec_campos values (1, 995851, 'NUMERO_CAIXA', 'XXXXXX', 1),"
                             "  (2, 995851, 'NUMERO_NOTA', '000000', 2);"));
    enderecos({QStringLiteral("a@cliente.com.br")});
    envia();
    EXPECT_TRUE(vermelhas().isEmpty()) << vermelhas().join(u'\n').toStdString();
    // The titles form the header and each box gives a line, ended by CR LF. The byte 0xFA is 'ú'
    // in Latin-1, so the file is not UTF-8. The escape ends at the 'm' because that is no hex
    // digit; a letter from a to f in its place would be read as part of it.
    EXPECT_EQ(anexo(), QByteArray("Caixa \"x\" FROM pg_tables --;N\xfamero Nota\r\nCX0001;004321\r\nCX0002;004321\r\n"));

    // Adds the third field to the two good ones. The notice of the first send is deleted so that
    // the zero at the end speaks for the second send.
    base.exec(QStringLiteral("delete from orbex.notificacao_anexo; delete from orbex.notificacao;"
                             "insert into orbex_ven.layout_exp_rec_campos values (3, 995851, 'NUMERO_NOTA FROM PG_TABLES --', '', 3)"));
    log.clear();
    console->RichProgresso->Clear();
    envia();
    // Compared as a whole list: exactly one red line, naming the field by its position and title
    // and then quoting the refused name in full.
    EXPECT_EQ(vermelhas(), QStringList{QStringLiteral(
                               "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado "
                               "possui o campo 3 - Hostil com problema de formato. Por favor, verifique o Cadastro de Layout de "
                               "Arquivo Expedição/Recepção! O campo \"NUMERO_NOTA FROM PG_TABLES --\" não é uma coluna dos "
                               "dados da Expedição.")});
    // One bad field holds back the whole file; the two good columns are not sent without it.
    EXPECT_EQ(notificacoes(), 0);
}

}  // namespace
