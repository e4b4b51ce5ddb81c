// The checks the boleto generation runs around each new boleto, on a small fixture of a
// fresh database with the scripted seam:
//   bank 1 "BANCO DO BRASIL" (numbered per bank), bank 104 "CAIXA" (per account), bank 999
//   "BANCO X" (a numbering type of its own); one branch each; accounts 10 (bank 1),
//   20 (bank 104) and 30 (bank 999), account 11 the correspondent of bank 1;
//   charging species 5 "BOLETO"; titles 501 and 502 of company 1 on account 10;
//   homologation pairs (5, 10) id 1 and (5, 11) id 2.
// The nosso-número range warning: its messages as a table of ranges, and the window.
// The homologation check: the key's 58 fields with numbers as the old module wrote them
// and its encoded round trip, the key and history written while in homologation, the
// divergences of a homologated pair (as sets), kept per session, and their report.

#include <QTemporaryDir>

#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/boleto/U_MensagemNossoNumero.h"
#include "src/boleto/U_Rel_DivergenciaHomologacao.h"
#include "src/boleto/U_ValidacaoHomologacaoBoleto.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "tests/support/CaixaSaida.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Line separator of the expected texts, a lone carriage return. Messages from AvisoFaixaNN are
// compared with it as they are; the window's caption is first brought to the same form.
const QString CR = QStringLiteral("\r");

// ---- The range rule as a table -------------------------------------------------------

struct CasoFaixa {
    // Handed to SCOPED_TRACE, so a failing expectation names its row of the table.
    const char* nome;
    // Numbering type: "B" gives a text without the account, "C" puts the account's name into it.
    const char* tipo;
    // The last number already used, not the next one. The rule works on the next: 99 here means
    // that 100 is about to be given out. A QVariant, so a row can hold an int or a string too long
    // for a double.
    QVariant ultimo;
    // Last number of the range; a null variant means a range without end, for which no warning is
    // expected however high the last number is.
    QVariant fim;
    // Switches the early "está acabando" warning. The "acabou!" text doesn't depend on it: the
    // rows expecting that text have the flag at 0.
    int flag;
    // How near the end the early warning starts. With end 100 and quantity 5, last number 95 (next
    // 96, 4 left after it) warns and 94 (next 95, 5 left) does not.
    QVariant resta;
    // True when the next number lies beyond the end. It is separate from the message: with last 99
    // and end 100 the text already says "acabou!", yet the answer is false because 100 itself can
    // still be used.
    bool acabou;
    // The whole expected text; an empty string stands for no warning.
    QString mensagem;
};

// Builds the full warning from its variable parts. `inicio` is all that follows "nosso-número " on
// the first line, so the account, where named, is part of it; `atual` is the next number, one
// above the last used.
QString mensagem(const QString& inicio, const QString& atual, const QString& limite, const QString& banco) {
    return QStringLiteral("A faixa de nosso-número ") + inicio + CR + QStringLiteral("Nosso-Número: ") + CR +
           QStringLiteral(" Atual  -> ") + atual + CR + QStringLiteral(" Limite -> ") + limite + CR + CR +
           QStringLiteral("Entre em contato com o Banco ") + banco + QStringLiteral(", para obter uma nova faixa.");
}

// Runs AvisoFaixaNN on plain values, without database or window, so the limits of the rule can be
// tested one number to either side.
TEST(FaixaNossoNumero, DecidesTheMessageAndTheAnswerFromTheRange) {
    // Expected account wording. The function gets just "4455-1(COBRANCA)" in NOME_CONTA and has to
    // put "da conta corrente " before it itself.
    const QString conta = QStringLiteral("da conta corrente 4455-1(COBRANCA)");
    // The rows sit on the borders of the rule: 99, 100 for the end and 94, 95 for the early
    // warning. The seventeen-digit row is above 2^53, where a double can't hold the odd
    // 12345678901234567; arithmetic in floating point would show a wrong number or miss the end.
    const CasoFaixa casos[] = {
        {"one number left is still in the range", "B", 99, QStringLiteral("100"), 0, 0, false,
         mensagem(QStringLiteral("acabou!"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("BB"))},
        {"the last number used is the end", "B", 100, QStringLiteral("100"), 0, 0, true,
         mensagem(QStringLiteral("acabou!"), QStringLiteral("101"), QStringLiteral("100"), QStringLiteral("BB"))},
        {"per account names the account", "C", 100, QStringLiteral("100"), 0, 0, true,
         mensagem(conta + QStringLiteral(" acabou!"), QStringLiteral("101"), QStringLiteral("100"), QStringLiteral("BB"))},
        {"close to the end with the warning on", "B", 95, QStringLiteral("100"), 1, 5, false,
         mensagem(QStringLiteral("atual está acabando!!"), QStringLiteral("96"), QStringLiteral("100"), QStringLiteral("BB"))},
        {"close to the end per account", "C", 96, QStringLiteral("100"), 1, 5, false,
         mensagem(QStringLiteral("atual ") + conta + QStringLiteral(" está acabando!!"), QStringLiteral("97"),
                  QStringLiteral("100"), QStringLiteral("BB"))},
        {"close to the end with the warning off", "B", 95, QStringLiteral("100"), 0, 5, false, QString()},
        {"not yet close", "B", 94, QStringLiteral("100"), 1, 5, false, QString()},
        {"no end of range never warns", "B", 5000, QVariant(), 1, 5, false, QString()},
        {"a null warning quantity reads as 0", "B", 98, QStringLiteral("100"), 1, QVariant(), false, QString()},
        {"seventeen digits are kept exact", "C", QStringLiteral("12345678901234567"), QStringLiteral("12345678901234567"), 0, 0,
         true, mensagem(conta + QStringLiteral(" acabou!"), QStringLiteral("12345678901234568"),
                        QStringLiteral("12345678901234567"), QStringLiteral("BB"))},
    };
    for (const CasoFaixa& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new structure for every row, so no value of an earlier case remains in it.
        TFaixaNossoNumero f;
        f.TIPO_NUMERACAO_BOLETO = QString::fromLatin1(c.tipo);
        f.NUMERO_BOLETO = c.ultimo;
        f.NOME_BANCO = QStringLiteral("BB");
        f.NOME_CONTA = QStringLiteral("4455-1(COBRANCA)");
        f.NOSSO_NUMERO_FIM = c.fim;
        f.FLAG_MENSAGEM = c.flag;
        f.QUANTIDADE_RESTA_MSG = c.resta;
        const TAvisoFaixaNossoNumero aviso = AvisoFaixaNN(f);
        EXPECT_EQ(aviso.acabou, c.acabou);
        // Compared as std::string, which gtest prints as text when the two differ.
        EXPECT_EQ(aviso.mensagem.toStdString(), c.mensagem.toStdString());
    }
}

// ---- The database fixture --------------------------------------------------------------

class Boleto : public ::testing::Test {
protected:
    // Runs before every test of this fixture and those derived from it: sets the encoding key,
    // fills the tables and then opens the session. The key has to be in the environment before a
    // test encodes or decodes a homologation key.
    void SetUp() override {
        qputenv("ORBEX_CHAVE_CODIFICACAO", QByteArrayLiteral("Chave-de-teste-da-homologacao-de-boletos-47-car"));
        // A fatal check, so a key of another length stops the test here, before its body runs, and
        // doesn't surface later as a decoded text that fails to match.
        ASSERT_EQ(qgetenv("ORBEX_CHAVE_CODIFICACAO").size(), 47);
        // Rows go in from parent to child: bank, branch, account, then title and pair. Account 10
        // has its own last number 0 while bank 1 has 99, so a result of 100 proves that the bank's
        // counter was read. Account 40 ends at a seventeen-digit number and stands one below it.
        base.exec(QStringLiteral(R"(
            insert into orbex_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) values
              (1, 'BANCO DO BRASIL', 'B', 99), (104, 'CAIXA', 'C', 7), (999, 'BANCO X', 'X', 55);
            insert into orbex_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome) values
              (1, 1, '1234', 'CENTRO'), (2, 104, '0001', 'CAIXA CENTRO'), (3, 999, '0009', 'AG X');
            insert into orbex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                codigo_empresa, nosso_numero_ini, nosso_numero_fim, numero_boleto, quantidade_resta_msg, flag_mensagem) values
              (10, 1, '4455', '1', 'COBRANCA', 1, 1, 100, 0, 5, 1),
              (11, 1, '7788', '2', 'CORRESPONDENTE', 1, 1, null, 0, 0, 0),
              (20, 2, '9911', '0', 'CAIXA COB', 1, 1, 10, 9, 0, 0),
              (30, 3, '3030', '3', 'CONTA X', 1, 1, 1, 500, 0, 0),
              (40, 2, '4040', '4', 'CAIXA LONGA', 1, 1, 12345678901234567, 12345678901234566, 5, 1);
            insert into orbex_fin.especie_cobranca (id_especie_cobranca, descricao) values (5, 'BOLETO');
            insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_banco, id_especie_cobranca)
              values (501, 1, 1, 5), (502, 1, 1, 5);
            insert into orbex_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
                homologado) values (1, 5, 10, null), (2, 5, 11, '0');
        )"));
        Data_Base = base.openSession();
    }
    // The environment belongs to the whole test process; without this the key would still be set
    // for tests outside the fixture.
    void TearDown() override { qunsetenv("ORBEX_CHAVE_CODIFICACAO"); }

    // Declared before the session because members are destroyed in reverse order: the session goes
    // first and the database it was opened from after it.
    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> Data_Base;
    // Stands in for the user: it records messages and shown forms, and runs the scripted handler
    // in place of a modal window. A new one comes with each test, so its lists start empty.
    ui::ScriptedSeam seam;
};

// ---- AcabouFaixaNN ---------------------------------------------------------------------------

TEST_F(Boleto, TheRangeWarningShowsItsWindowAndAnswersWhetherTheRangeIsExhausted) {
    struct Caso {
        const char* nome;
        int banco;
        int conta;
        bool acabou;
        QString mensagem;
    } casos[] = {
        {"per bank, the next number is the end", 1, 10, false,
         mensagem(QStringLiteral("acabou!"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("BANCO DO BRASIL"))},
        {"per account, its own last number", 104, 20, false,
         mensagem(QStringLiteral("da conta corrente 9911-0(CAIXA COB) acabou!"), QStringLiteral("10"), QStringLiteral("10"),
                  QStringLiteral("CAIXA"))},
        {"another numbering type reads the last number as 0", 999, 30, false,
         mensagem(QStringLiteral("da conta corrente 3030-3(CONTA X) acabou!"), QStringLiteral("1"), QStringLiteral("1"),
                  QStringLiteral("BANCO X"))},
        {"seventeen digits read exactly", 104, 40, false,
         mensagem(QStringLiteral("da conta corrente 4040-4(CAIXA LONGA) acabou!"), QStringLiteral("12345678901234567"),
                  QStringLiteral("12345678901234567"), QStringLiteral("CAIXA"))},
        {"no end of range", 1, 11, false, QString()},
        {"an account of another bank has no range data", 104, 10, false, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString mostrada;
        QString legenda;
        QString botao;
        // A handler is scripted just for cases that expect a window. It captures this iteration's
        // strings by reference, so it has to run within the same iteration, which the call to
        // AcabouFaixaNN below sees to.
        if (!c.mensagem.isEmpty())
            seam.OnShowModal([&](QWidget& w) {
                // The reference cast throws std::bad_cast if some other form is shown, so the
                // wrong window can't pass unnoticed.
                auto& janela = dynamic_cast<TF_MensagemNossoNumero&>(w);
                // The caption may hold its line breaks as line feeds; they are turned into
                // carriage returns to match the texts built by mensagem().
                mostrada = janela.lblMensagem->Caption().replace(u'\n', u'\r');
                legenda = janela.windowTitle();
                botao = janela.B_Sair->Caption();
                return int(ui::mrOk);
            });
        // shownForms grows over the whole loop, so the count of windows for one case is the
        // difference from this size, not the size itself.
        const size_t antes = seam.shownForms.size();
        EXPECT_EQ(AcabouFaixaNN(c.banco, c.conta), c.acabou);
        EXPECT_EQ(seam.shownForms.size() - antes, c.mensagem.isEmpty() ? 0u : 1u);
        // Also covers the silent cases: the string stays empty if no window filled it, which
        // equals the empty expected message.
        EXPECT_EQ(mostrada.toStdString(), c.mensagem.toStdString());
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(legenda, QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
            EXPECT_EQ(botao, QStringLiteral("&Ok"));
        }
        // The global form pointer must be null again after every call, whether a window was shown
        // or not.
        EXPECT_EQ(F_MensagemNossoNumero, nullptr);
    }
    // Moves bank 1 past its range: last number 100 makes the next 101, above the end 100 of
    // account 10. The same call that answered false in the first case must now answer true.
    base.exec(QStringLiteral("update orbex_fin.banco set numero_boleto = 100 where codigo_banco = 1"));
    seam.OnShowModal([](QWidget&) { return int(ui::mrOk); });
    EXPECT_TRUE(AcabouFaixaNN(1, 10));
}

// Renaming a column the lookup reads makes its query fail. The caller then gets false, the same
// answer as for a range that still has numbers, with no message and no window to tell the two
// apart.
TEST_F(Boleto, AFailedRangeLookupIsSwallowed) {
    base.exec(QStringLiteral("alter table orbex_fin.conta_corrente rename column flag_mensagem to flag_antiga"));
    EXPECT_FALSE(AcabouFaixaNN(1, 10));
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(seam.shownForms.empty());
}

// ---- The homologation key --------------------------------------------------------------------

// The generation form's title row as the check reads it: every column of the key, the
// pair and the title; texts "v<n>" unless a case sets another value.
class Titulo {
public:
    // Builds three in-memory tables of one row each, so a key can be made without a database.
    // Numbers that get no value below stay null, which the key tests use to check how a null is
    // written.
    Titulo() {
        const char* textos[] = {"NUMERO_DOCUMENTO_BOLETO", "IMPRESSAO_VENCIMENTO_FAT", "COMPLEMENTO_CEDENTE", "LOCAL_PAGAMENTO",
                                "CARTEIRA", "CARTEIRA_IMPRESSAO", "ESPECIE_BOLETO", "NOME_CEDENTE", "ENDERECO_CEDENTE",
                                "USO_BANCO_COBRANCA", "ACEITE_COBRANCA", "CODIGO_CEDENTE_FORMATADO", "CODIGO_CEDENTE",
                                "DIGITO_CEDENTE", "CODIGO_EMPRESA_BANCO", "IDENTIFICACAO_EMPRESA_COBRANCA",
                                "CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "TIPO_CONTA",
                                "TIPO_IDENTIFICADOR_BOLETO", "COBRANCA_REGISTRADA", "TIPO_COBRANCA_CARTEIRA", "CIP",
                                "BOLETO_RESPONSABILIDADE", "CODIGO_CONVENIO_PAGAMENTO", "LINHA_DIGITAVEL_RECIB_PAGADOR",
                                "OPERACAO_DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL", "NOME_BENEFICIARIO",
                                "PREFIXO_BOLETO"};
        const char* numeros[] = {"VALOR_MINIMO_BOLETO", "NAO_EMITE_BOLETO_FATURAMENTO", "TAXA_ADICIONAL",
                                 "PERCENTUAL_MORA_DIARIA", "IMPRIME_ENDERECO_CEDENTE", "IMPRIME_SACADOR_AVALISTA",
                                 "IMPRIME_DIGITO_VERIFICADOR", "NOSSO_NUMERO_REGRA_PADRAO", "SEQ_CONTA_CORRENTE_DEFAULT",
                                 "MULTA", "DIAS_PROTESTO", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                                 "NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM", "QUANTIDADE_RESTA_MSG", "FLAG_MENSAGEM",
                                 "ID_ESPECIE_COBRANCA", "SEQUENCIAL_TITULO_RECEBER"};
        // Fields must be defined before CreateDataSet and the dataset be open before Append, hence
        // the order of these steps.
        for (const char* t : textos) titulo.AddFieldDef(QString::fromLatin1(t), db::FieldType::String, 200);
        for (const char* n : numeros) titulo.AddFieldDef(QString::fromLatin1(n), db::FieldType::Float);
        titulo.CreateDataSet();
        titulo.Append();
        int i = 1;
        // The number in "v<n>" is the position in `textos`, counted from 1: CARTEIRA is "v5" and
        // PREFIXO_BOLETO "v31". The tests rely on these values, so a name inserted in the middle
        // of the list shifts their expectations.
        for (const char* t : textos) titulo.FieldByName(QString::fromLatin1(t)).SetAsString(QStringLiteral("v%1").arg(i++));
        // Fractions and whole numbers are mixed on purpose: 2.5 has to appear in the key as "2,5"
        // and 0.033 as "0,033", while MULTA 2 has to appear as "2" with no decimals.
        titulo.FieldByName(QStringLiteral("VALOR_MINIMO_BOLETO")).SetAsFloat(2.5);
        titulo.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).SetAsFloat(0.033);
        titulo.FieldByName(QStringLiteral("MULTA")).SetAsFloat(2);
        // Account 10 here and species 5 below are what lead the check to homologation pair 1.
        titulo.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).SetAsFloat(10);
        titulo.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).SetAsFloat(99999);
        titulo.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(5);
        titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(501);
        titulo.Post();
        financeiro.AddFieldDef(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA"), db::FieldType::Float);
        financeiro.CreateDataSet();
        financeiro.Append();
        financeiro.FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")).SetAsFloat(1);
        financeiro.Post();
        vendas.AddFieldDef(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"), db::FieldType::String, 10);
        vendas.CreateDataSet();
        vendas.Append();
        vendas.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).SetAsString(QStringLiteral("S"));
        vendas.Post();
    }
    // Changes one column of the current row and posts it, so the dataset is out of edit mode
    // before the next read. A null QVariant as `valor` clears the field.
    void altera(const char* campo, const QVariant& valor) {
        titulo.Edit();
        titulo.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
        titulo.Post();
    }
    // Gathers what the check takes. Tests call it anew for each check, after their changes, so the
    // check works on the row and observation as they stand then.
    TDadosHomologacao dados() {
        return TDadosHomologacao{titulo, financeiro, vendas, observacao, QStringLiteral("07"),
                                 QStringLiteral("1234|5|0987|6|44321|7")};
    }
    // The key as text, built from the same values that dados() passes. The last argument already
    // holds five bars, so it fills six fields of the key; both methods must keep the same
    // literals, or a frozen key would never match the checked one.
    QString chave() { return MontaChaveHomologacao(titulo, financeiro, vendas, observacao, QStringLiteral("07"),
                                                   QStringLiteral("1234|5|0987|6|44321|7")); }

    db::MemTable titulo;
    db::MemTable financeiro;
    db::MemTable vendas;
    QString observacao = QStringLiteral("Não receber após o vencimento. Juros de <valor multa> ao dia.");
};

// Pins the order and the number format of the key. A frozen key is compared field by field with a
// new one, so a field moved or written differently would show up as a change in settings that
// nobody made.
TEST(ChaveHomologacao, JoinsTheFiftyEightFieldsAsTheOldModuleWroteThem) {
    Titulo t;
    const QStringList campos = t.chave().split(u'|');
    ASSERT_EQ(campos.size(), 58);
    // The list of names runs parallel to the fields; it gives a divergence the name of the field
    // at the same position.
    ASSERT_EQ(CamposChaveHomologacao().size(), 58);
    EXPECT_EQ(campos.at(0), QStringLiteral("v1"));                      // Número Documento
    EXPECT_EQ(campos.at(3), QStringLiteral("2,5"));                     // Valor Mínimo Boleto
    EXPECT_EQ(campos.at(4), QString());                                 // a null number
    EXPECT_EQ(campos.at(6), QStringLiteral("0,033"));                   // Mora Diária
    EXPECT_EQ(campos.at(24), QStringLiteral("10"));                     // Sequencial Conta Corrente Default
    EXPECT_EQ(campos.at(28), QStringLiteral("2"));                      // Multa, a whole number without decimals
    EXPECT_EQ(campos.at(41), QStringLiteral("1"));                      // Imprime Comprovante Entrega
    EXPECT_EQ(campos.at(42), t.observacao);                             // Observação, raw
    EXPECT_EQ(campos.at(43), QStringLiteral("07"));                     // Posto Agência
    // The six parts of the bar-joined argument land in positions 46 to 51, one field each.
    EXPECT_EQ(campos.mid(46, 6), QStringList({"1234", "5", "0987", "6", "44321", "7"}));
    EXPECT_EQ(campos.at(52), QStringLiteral("S"));                      // Desconto Abatimento Boleto
    EXPECT_EQ(campos.at(54), QStringLiteral("99999"));                  // Fim Faixa
    EXPECT_EQ(campos.at(55), QStringLiteral("v31"));                    // Prefixo/Código Convenio
    // Positions 44 and 50 share one name, so a name alone doesn't identify a field; the position
    // does.
    EXPECT_EQ(CamposChaveHomologacao().at(44), QStringLiteral("Conta Correspondente"));
    EXPECT_EQ(CamposChaveHomologacao().at(50), QStringLiteral("Conta Correspondente"));

    // Stored encoded, it comes back whole, accents and all.
    QString codificada;
    QString decodificada;
    // This test is outside the database fixture, so it sets the encoding key itself. The fatal
    // checks stand above this line: if one ends the test early, nothing is left in the
    // environment.
    qputenv("ORBEX_CHAVE_CODIFICACAO", QByteArrayLiteral("Chave-de-teste-da-homologacao-de-boletos-47-car"));
    CodificaTexto(QStringLiteral("E"), t.chave(), QString(), codificada);
    // Without this the round trip below would also pass if encoding returned its input unchanged.
    EXPECT_NE(codificada, t.chave());
    CodificaTexto(QStringLiteral("D"), codificada, QString(), decodificada);
    EXPECT_EQ(decodificada, t.chave());
    qunsetenv("ORBEX_CHAVE_CODIFICACAO");
}

// ---- The check --------------------------------------------------------------------------------

using testsupport::LinhasAgregadas;

// Pair 1 starts with a null switch. Two checks for different titles show what is kept for each
// boleto, a warning and a history row, and what is kept once for the pair, the last key.
TEST_F(Boleto, InHomologationEachBoletoWritesTheKeyAndAHistoryRow) {
    Titulo t;
    ValidarHomologacaoBoleto(t.dados());
    t.altera("SEQUENCIAL_TITULO_RECEBER", 502);
    t.observacao = QStringLiteral("Outra observação.");
    ValidarHomologacaoBoleto(t.dados());

    EXPECT_EQ(seam.Texts(), QStringList({"ATENÇÃO! Conta Corrente em Homologação!", "ATENÇÃO! Conta Corrente em Homologação!"}));
    EXPECT_EQ(seam.messages.at(0).caption, QStringLiteral(".:: Advertência ::."));
    // Joins the rows into one string, ordered by title so that the expected list has a fixed
    // order. The date is reduced to whether it is set, since its value changes from run to run.
    EXPECT_THAT(LinhasAgregadas(base, QStringLiteral("select string_agg(concat_ws(':', sequencial_conta_corrente, id_especie_cobranca, tipo, "
                                            "sequencial_titulo_receber, usuario, data is not null), e'\\n' "
                                            "order by sequencial_titulo_receber) from orbex_fin.historico_homologacao")),
                ElementsAre("10:5:B:501:OPERADOR:t", "10:5:B:502:OPERADOR:t"));
    // The pair whose switch was null is now in homologation ("0"), keyed by the second boleto.
    EXPECT_EQ(base.scalar(QStringLiteral("select concat_ws(':', homologado, usuario_chave_boleto, versao_chave_boleto, "
                                         "data_chave_boleto is not null) from orbex_fin.homologacao_boleto "
                                         "where id_homologacao_boleto = 1")).toString(),
              QStringLiteral("0:OPERADOR:1:t"));
    QString guardada;
    CodificaTexto(QStringLiteral("D"),
                  base.scalar(QStringLiteral("select chave_boleto from orbex_fin.homologacao_boleto where id_homologacao_boleto = 1"))
                      .toString(),
                  QString(), guardada);
    // By now `t` has title 502 and the second observation, so this equality holds only if the
    // second check replaced the key of the first.
    EXPECT_EQ(guardada, t.chave());
    EXPECT_FALSE(ContarDivergenciasHomologacao());
    // The state shared through HomologacaoBoleto must be back at 0 after a check, so the next
    // boleto doesn't start with this pair's id.
    EXPECT_EQ(HomologacaoBoleto.Id_homologacao_boleto, 0);
}

TEST_F(Boleto, ALongObservationIsKeptWholeInTheKey) {
    Titulo t;
    // 31 characters repeated 100 times make 3100, so a limit on the stored column or on the
    // encoding would cut the text and break the comparison.
    t.observacao = QStringLiteral("Não receber após o vencimento. ").repeated(100);
    ValidarHomologacaoBoleto(t.dados());
    QString guardada;
    CodificaTexto(QStringLiteral("D"),
                  base.scalar(QStringLiteral("select chave_boleto from orbex_fin.homologacao_boleto where id_homologacao_boleto = 1"))
                      .toString(),
                  QString(), guardada);
    EXPECT_EQ(guardada, t.chave());
}

// The default account stays 10, but once the title has a correspondent account, 11 takes its place
// in the lookup: pair (5, 11) gets the switch and the history row.
TEST_F(Boleto, ACorrespondentAccountIsCheckedAgainstItsOwnPair) {
    Titulo t;
    t.altera("SEQ_CONTA_CORRESPONDENTE", 11);
    base.exec(QStringLiteral("update orbex_fin.homologacao_boleto set homologado = '' where id_homologacao_boleto = 2"));
    ValidarHomologacaoBoleto(t.dados());
    // An empty switch reads as in homologation, as a null one does, and becomes "0".
    EXPECT_EQ(base.scalar(QStringLiteral("select homologado from orbex_fin.homologacao_boleto where id_homologacao_boleto = 2"))
                  .toString(),
              QStringLiteral("0"));
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(sequencial_conta_corrente::text, ',') from orbex_fin.historico_homologacao"))
                  .toString(),
              QStringLiteral("11"));
    // The pair of the default account must stay untouched, so its key is still null.
    EXPECT_TRUE(base.scalar(QStringLiteral("select chave_boleto from orbex_fin.homologacao_boleto where id_homologacao_boleto = 1"))
                    .isNull());
}

// With no row for species and account there is nothing to check against: the call returns without
// a warning, a history row or an error.
TEST_F(Boleto, APairWithoutHomologationRowIsNotChecked) {
    Titulo t;
    base.exec(QStringLiteral("delete from orbex_fin.homologacao_boleto"));
    ValidarHomologacaoBoleto(t.dados());
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_fin.historico_homologacao")).toInt(), 0);
}

// Adds what a homologated pair needs: a frozen key to compare with, and a reader for the recorded
// differences.
class Homologado : public Boleto {
protected:
    // Freezes the key of `t` for pair (5, 10), as it stood when the pair was homologated.
    void congela(Titulo& t) {
        // Call it before changing `t`: the key is taken from the row as it stands at this moment,
        // and later changes are what the check has to find. Switch '1' makes the check compare and
        // no longer overwrite the key.
        QString codificada;
        CodificaTexto(QStringLiteral("E"), t.chave(), QString(), codificada);
        base.exec(QStringLiteral("update orbex_fin.homologacao_boleto set homologado = '1', versao_chave_boleto = 1, "
                                 "chave_boleto = '%1' where id_homologacao_boleto = 1").arg(codificada));
    }
    // Reads through the fixture's session, because divergences belong to the session that recorded
    // them. The query has no order, so tests expecting several rows compare them as a set.
    // concat_ws skips nulls, so a null value would shorten the line rather than leave an empty
    // part.
    QStringList divergencias() {
        db::Query q(*Data_Base);
        q.SQL = {QStringLiteral("select concat_ws('|', sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, "
                                "campo_alterado, valor_antigo, valor_novo) linha from orbex_fin.divergencia_homologacao_boleto")};
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("LINHA")).AsString();
        return r;
    }
};

TEST_F(Homologado, TheSameSettingsPassAndWriteNothing) {
    Titulo t;
    congela(t);
    // Kept in its encoded form, so the later comparison also notices a key that was written again.
    const QVariant antes = base.scalar(QStringLiteral("select chave_boleto from orbex_fin.homologacao_boleto where id_homologacao_boleto = 1"));
    ValidarHomologacaoBoleto(t.dados());
    EXPECT_FALSE(ContarDivergenciasHomologacao());
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(base.scalar(QStringLiteral("select chave_boleto from orbex_fin.homologacao_boleto where id_homologacao_boleto = 1")), antes);
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_fin.historico_homologacao")).toInt(), 0);
}

TEST_F(Homologado, ChangedSettingsRecordOneDivergenceEach) {
    Titulo t;
    congela(t);
    const QString obsAntiga = t.observacao;
    t.observacao = QStringLiteral("Não receber após o vencimento.");
    t.altera("MULTA", 2.5);
    // This field was null when frozen, so clearing it is no change; four fields are touched but
    // three divergences are expected.
    t.altera("SEQ_CONTA_CORRESPONDENTE", QVariant());
    t.altera("CARTEIRA", QStringLiteral("V5"));  // case matters: "v5" was frozen
    ValidarHomologacaoBoleto(t.dados());
    EXPECT_TRUE(ContarDivergenciasHomologacao());
    // Values appear as the key writes them: the fine goes from "2" to "2,5", with a comma.
    EXPECT_THAT(divergencias(), UnorderedElementsAre(QStringLiteral("10|5|501|Observação|") + obsAntiga +
                                                         QStringLiteral("|Não receber após o vencimento."),
                                                     QStringLiteral("10|5|501|Multa|2|2,5"),
                                                     QStringLiteral("10|5|501|Carteira|v5|V5")));
    EXPECT_TRUE(seam.messages.empty());
    // The next check starts from an empty list.
    t.altera("MULTA", 2);
    // With every changed value back to the frozen one, the second check finds nothing. The count
    // turns false only because that check also removed the three rows of the first.
    t.altera("CARTEIRA", QStringLiteral("v5"));
    t.observacao = obsAntiga;
    ValidarHomologacaoBoleto(t.dados());
    EXPECT_FALSE(ContarDivergenciasHomologacao());
}

TEST_F(Homologado, AnObservationThatGainsABarChangesTheFieldCount) {
    Titulo t;
    congela(t);
    // The observation goes into the key raw, so its bar splits it in two and the key has 59
    // fields. Positions after it no longer line up, so a single row about the count is expected
    // instead of a row per field.
    t.observacao += QStringLiteral(" Pagável em A|B.");
    ValidarHomologacaoBoleto(t.dados());
    // The two figures are last positions, not counts: 58 fields give 57 and 59 give 58.
    EXPECT_THAT(divergencias(),
                ElementsAre(QStringLiteral("10|5|501|ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE|57|58")));
    EXPECT_EQ(seam.Texts(), QStringList{"Houve Alteração na quantidade de registro que compõem a chave de homologação!"});
    EXPECT_EQ(seam.messages.at(0).caption, QStringLiteral(".:: Erro ::."));
}

TEST_F(Homologado, AnEmptyFrozenKeyRefusesTheBoleto) {
    Titulo t;
    base.exec(QStringLiteral("update orbex_fin.homologacao_boleto set homologado = '1', chave_boleto = null where id_homologacao_boleto = 1"));
    ValidarHomologacaoBoleto(t.dados());
    // An empty key has no fields, so its last position is -1 against 57 for the current one. It is
    // handled as a change of count and isn't taken for a pair still in homologation.
    EXPECT_THAT(divergencias(),
                ElementsAre(QStringLiteral("10|5|501|ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE|-1|57")));
}

TEST_F(Homologado, AnotherWorkstationsDivergencesAreNeitherClearedNorCounted) {
    Titulo t;
    congela(t);
    // A second session on the same database plays the other workstation. Its row is inserted
    // before the check runs, so the clearing at the start of that check has the chance to remove
    // it.
    auto outra = base.openSession(QStringLiteral("Outra"));
    db::Query insere(*outra);
    insere.SQL = {QStringLiteral("insert into orbex_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, "
                                 "id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) "
                                 "values (10, 5, 502, 'Multa', '2', '3')")};
    insere.ExecSQL();
    ValidarHomologacaoBoleto(t.dados());
    EXPECT_FALSE(ContarDivergenciasHomologacao());
    // Counted through the other session, where the row was written; 1 means that it survived the
    // check.
    db::Query conta(*outra);
    conta.SQL = {QStringLiteral("select count(*) n from orbex_fin.divergencia_homologacao_boleto")};
    conta.Open();
    EXPECT_EQ(conta.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

TEST_F(Homologado, TheReportPreviewsTheSessionsDivergencesAndClosesItsQuery) {
    Titulo t;
    congela(t);
    t.altera("MULTA", 3);
    ValidarHomologacaoBoleto(t.dados());
    // Created without an owner, so the test has to free it itself at the end.
    auto* relatorio = ui::Create<TF_Rel_DivergenciaHomologacao>(nullptr);
    QStringList vistas;
    // Runs while the preview is open, the time at which the report's query can be read; once the
    // report call returns, the query is expected to be closed. First() starts from the top
    // wherever the report left the cursor.
    seam.OnShowModal([&](QWidget&) {
        db::Query& q = relatorio->Q_DivergenciaHomologacaoBoleto;
        for (q.First(); !q.Eof(); q.Next())
            for (const char* c : {"RAZAO_SOCIAL", "BANCO_DESCRICAO", "AGENCIA_DESCRICAO", "CONTA_DESCRICAO",
                                  "ESPECIE_COBRANCA_DESCRICAO", "CAMPO_ALTERADO", "VALOR_ANTIGO", "VALOR_NOVO"})
                vistas << q.FieldByName(QString::fromLatin1(c)).AsString();
        return int(ui::mrOk);
    });
    relatorio->Pr_ImprimeDivergenciaHomologacao();
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("F_Preview")));
    // One changed field gives one row of eight texts. Names are joined to the stored codes, such
    // as "1 - BANCO DO BRASIL" and "5 - BOLETO", while the divergence row itself holds just
    // account, species and title numbers.
    EXPECT_EQ(vistas, QStringList({"(01)Frigorífico Modelo Ltda", "1 - BANCO DO BRASIL", "1234 - CENTRO", "4455-1 - COBRANCA",
                                   "5 - BOLETO", "Multa", "2", "3"}));
    EXPECT_FALSE(relatorio->Q_DivergenciaHomologacaoBoleto.Active());
    relatorio->Free();
}

}  // namespace
