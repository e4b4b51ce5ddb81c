// The boleto web-service client against a fake service on 127.0.0.1, on a small fixture
// of a fresh database:
//   account 1 (number 12345-6, remittance type "PM") carries the observation text;
//   account 2 has no row at all (a title pointing at it stores an empty remittance
//   type); client 300 "Açougue Central"; title 501 (nosso número 77, RC-1001-1,
//   1.234,50) of invoice 4321, title 502 (nosso número 78) without an invoice.
// The titles dataset stands for the print dialog's boleto-data query: the columns of the
// field map that a query of that dialog gives, and no others.
// Runs: the field map itself; the registration body byte for byte and its request head;
// every reply of the registration with and without a log; a time-out and a missing
// token; fetching (protocol, poll, download, stored row, E-DOC rule, failure); the print
// batch; the text routines.

#include <QDir>
#include <QFile>

#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include "src/boleto/U_PlugBoleto.h"
#include "src/boleto/UDeDadosParaJSON.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/RawHttpCapture.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testsupport::FakeHttpServer;
using testsupport::RawHttpCapture;
using testsupport::ScriptedReply;

// Thirty-two lower-case hexadecimal digits. The case of the letters matters: the time-out test
// passes the same digits in upper case and expects them to be refused before anything is sent.
const char* const kToken = "0123456789abcdef0123456789abcdef";
const char* const kCnpj = "11222333000181";

// Holds one sentence per message rule: a line break and a space to drop after the first full stop,
// accents to fold, and placeholders to fill from the invoice and the title row. "Referente à nota
// <numero nota>." becomes "Referente a nota 4321." and "<valor abatimento>." alone becomes a whole
// sentence with R$12,50. The long sentence is cut to 70 characters, the last of them a space,
// which stays because nothing is trimmed after the cut.
const char* const kObservacao =
    "Não receber após 30 dias do vencimento.\r\n Referente à nota <numero nota>.<valor abatimento>. Multa de R$ <valor_multa> "
    "após o vencimento. <dias protesto>. Uma frase muito longa que passa dos setenta caracteres para mostrar o corte feito "
    "no texto. Sem ponto final";

// The body of title 501 laid out by hand from the field map: 58 fields in the map's
// order (the 26 without column as empty strings, those whose column the query lacks
// as empty strings too), money in the Brazilian pattern, dates as the column's text,
// "Á" folded, then the six messages cut at the full stops with their accents taken
// off; the text after the last full stop is not sent. Windows-1252 bytes.
const std::string kCorpo501 =
    "[{\"TituloLocalPagamento\":\"PAGAVEL EM QUALQUER BANCO AT\xC9 O VENCIMENTO\",\"CedenteContaNumero\":\"12345\","
    "\"CedenteContaNumeroDV\":\"6\",\"CedenteConvenioNumero\":\"7\",\"CedenteContaCodigoBanco\":\"341\","
    "\"SacadoCPFCNPJ\":\"12345678000190\",\"SacadoEmail\":\"financeiro@frigorifico.com.br\",\"SacadoEnderecoNumero\":\"\","
    "\"SacadoEnderecoBairro\":\"Centro\",\"SacadoEnderecoCep\":\"79000000\",\"SacadoEnderecoCidade\":\"Campo Grande\","
    "\"SacadoEnderecoComplemento\":\"79000000 Campo Grande MS\",\"SacadoEnderecoLogradouro\":\"Rua das Flores 100\","
    "\"SacadoEnderecoPais\":\"Brasil\",\"SacadoEnderecoUf\":\"MS\",\"SacadoNome\":\"A\xE7ougue Central\","
    "\"SacadoTelefone\":\"\",\"SacadoCelular\":\"\",\"TituloDataEmissao\":\"01/12/2026\",\"TituloDataVencimento\":\"15/01/2027\","
    "\"TituloNossoNumero\":\"77\",\"TituloNumeroDocumento\":\"RC-1001-1\",\"TituloValor\":\"1.234,50\",\"TituloAceite\":\"N\","
    "\"TituloDocEspecie\":\"\",\"TituloCodDesconto\":\"\",\"TituloDataDesconto\":\"\",\"TituloValorDescontoTaxa\":\"0\","
    "\"TituloCodDesconto2\":\"\",\"TituloDataDesconto2\":\"\",\"TituloValorDescontoTaxa2\":\"\",\"TituloCodigoJuros\":\"\","
    "\"TituloDataJuros\":\"\",\"TituloValorJuros\":\"\",\"TituloCodigoMulta\":\"\",\"TituloDataMulta\":\"\","
    "\"TituloValorMultaTaxa\":\"2,5\",\"TituloCodProtesto\":\"\",\"TituloPrazoProtesto\":\"5\",\"TituloCodBaixaDevolucao\":\"\","
    "\"TituloPrazoBaixa\":\"\",\"TituloSacadorAvalista\":\"\",\"TituloSacadorAvalistaEndereco\":\"\","
    "\"TituloSacadorAvalistaCidade\":\"\",\"TituloSacadorAvalistaCEP\":\"\",\"TituloSacadorAvalistaUF\":\"\","
    "\"TituloInscricaoSacadorAvalista\":\"\",\"TituloEmissaoBoleto\":\"\",\"TituloCategoria\":\"\",\"TituloPostagemBoleto\":\"\","
    "\"TituloCodEmissaoBloqueto\":\"\",\"TituloOutrosAcrescimos\":\"\",\"TituloInformacoesAdicionais\":\"\","
    "\"TituloInstrucoes\":\"\",\"TituloParcela\":\"\",\"TituloVariacaoCarteira\":\"\",\"TituloCodigoReferencia\":\"\","
    "\"TituloTipoCobranca\":\"\","
    "\"TituloMensagem01\":\"Nao receber apos 30 dias do vencimento.\","
    "\"TituloMensagem02\":\"Referente a nota 4321.\","
    "\"TituloMensagem03\":\"Conceder Abatimento de R$12,50 sobre o Valor do Titulo.\","
    "\"TituloMensagem04\":\"Multa de R$ 30,86 apos o vencimento.\","
    "\"TituloMensagem05\":\"Sujeito a Protesto apos 5 dias do Vencimento.\","
    "\"TituloMensagem06\":\"Uma frase muito longa que passa dos setenta caracteres para mostrar o \"}]";

// The id is pasted in without escaping, so it must hold no quote or backslash. The empty _falha
// list is part of a success reply too, so a test using it also covers that an empty list does not
// count as a refusal.
std::string sucesso(const std::string& id)
{
    return "{\"_status\":\"sucesso\",\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"" + id + "\",\"situacao\":\"SALVO\"}],\"_falha\":[]}}";
}

// GoogleTest builds a new object for each test, so the recorded requests, messages, paths and
// pause count start empty. SetUp seeds the database and points the client at the fake service; a
// test then scripts the replies, runs the client and reads the result back through integracao,
// boletos, alvos or the seam.
class PlugBoleto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The invoice has key 800 but number 4321, so the expected message text shows that the
        // number is sent and not the key. The value 1234.50 needs both the thousands point and the
        // decimal comma when written as 1.234,50. Title 501 alone is linked to the invoice.
        base.exec(QStringLiteral(R"(
            insert into orbex_fin.cliente (codigo_cliente, cgc, razao_social) values (300, '12345678000190', 'Açougue Central');
            insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_banco,
                sequencial_conta_corrente, numero_titulo, numero_titulo_banco, valor, data_emissao, data_vencimento)
              values (501, 1, 300, 341, 1, 'RC-1001-1', '77', 1234.50, '2026-12-01', '2027-01-15'),
                     (502, 1, 300, 341, 2, 'RC-1002-1', '78', 80.00, '2026-12-01', '2027-02-15');
            insert into orbex_mat.nota_saida (sequencial_nota_saida, nota_saida) values (800, 4321);
            insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
                sequencial_nota_saida) values (1, 501, 800);
        )"));
        // The type "PM" set here is what registration must copy into the title's own tipo_remessa,
        // read back later as "Xy-501|PM". The text has to go through fromUtf8 because it is a
        // plain char literal with accented letters.
        base.insert(QStringLiteral("orbex_fin.conta_corrente"),
                    {{"SEQUENCIAL_CONTA_CORRENTE", 1}, {"NUMERO_CONTA", QStringLiteral("12345")}, {"DIGITO", QStringLiteral("6")},
                     {"TIPO_REMESSA", QStringLiteral("PM")}, {"OBSERVACAO_BOLETO", QString::fromUtf8(kObservacao)},
                     {"UTILIZA_OBSERVACAO_BOLETO", 1}});
        Data_Base = base.openSession();
        configura(servico.baseUrl());
        // The client's wait between polls becomes a counter, so polling tests run without delay
        // and can check how many times it waited. The hook captures this, as do the two below, and
        // TearDown must therefore remove it.
        plugboleto::setPausa([this](std::chrono::milliseconds) { ++pausas; });
        // Records the path and reports success instead of opening a viewer, so a test can check
        // which file would have been opened. The printer hook below does the same in its own list,
        // which keeps the two actions apart.
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
        setImpressoraArquivos([this](const QString& arquivo) {
            impressos << arquivo;
            return true;
        });
    }
    // The hooks live outside the fixture and hold its address; left in place, they would point at
    // a destroyed object once the test ends.
    void TearDown() override
    {
        plugboleto::setPausa({});
        setAbridorArquivos({});
        setImpressoraArquivos({});
        // Environment variables belong to the whole process, so a value left behind would reach
        // the next test. The last two are not set by configura but by the time-out test and the
        // endless-download test, and SetUp would not overwrite them.
        for (const char* v : {"ORBEX_PLUGBOLETO_URL", "ORBEX_PLUGBOLETO_URL_DOWNLOAD", "ORBEX_PLUGBOLETO_TOKEN", "ORBEX_PLUGBOLETO_CNPJ",
                              "ORBEX_PLUGBOLETO_TEMPO_TOTAL", "ORBEX_PLUGBOLETO_ESPERA_PDF"})
            qunsetenv(v);
    }

    // Can be called again within a test to send the client elsewhere, as the request-head test
    // does with its raw capture server.
    static void configura(const std::string& url)
    {
        qputenv("ORBEX_PLUGBOLETO_URL", QByteArray::fromStdString(url));
        // This address ends with a slash and the service address does not, while the targets
        // expected by the tests have a single slash before "api". Joining an address and a path
        // must cope with both forms.
        qputenv("ORBEX_PLUGBOLETO_URL_DOWNLOAD", QByteArray::fromStdString(url) + "/");
        qputenv("ORBEX_PLUGBOLETO_TOKEN", kToken);
        qputenv("ORBEX_PLUGBOLETO_CNPJ", kCnpj);
    }

    // The boleto-data rows of the titles, as the print dialog's query names them.
    std::unique_ptr<db::Query> titulos(const QString& chaves = QStringLiteral("501"))
    {
        // The db:: prefix is needed: inside the fixture the bare name Data_Base means the member
        // that owns the session, not the function.
        auto q = std::make_unique<db::Query>(db::Data_Base());
        // PostgreSQL folds unquoted names to lower case, and the quotes around SacadoEnderecoPais
        // keep its capitals. The left join keeps title 502, whose account 2 has no row; an inner
        // join would drop it. The text in chaves is pasted into the IN list, so it may hold
        // several keys, such as "501, 502", and ORDER BY 1 fixes the order in which queued replies
        // meet the titles.
        q->SQL = {
            QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO' LOCAL_PAGAMENTO,"),
            QStringLiteral("       CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT, CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT,"),
            QStringLiteral("       T.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CAST(7 AS NUMERIC) ID_ESPECIE_COBRANCA,"),
            QStringLiteral("       T.CODIGO_BANCO, C.CGC CNPJ_CLIENTE, 'financeiro@frigorifico.com.br' EMAIL_FINANCEIRO, 'Centro' BAIRRO,"),
            QStringLiteral("       '79000000' CEP, 'Campo Grande' CIDADE, '79000000 Campo Grande MS' COMPLEMENTO_CEDENTE,"),
            QStringLiteral("       'Rua das Flores 100' ENDERECO, 'Brasil' \"SacadoEnderecoPais\", 'MS' UF, C.RAZAO_SOCIAL NOME_CLIENTE,"),
            QStringLiteral("       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.NUMERO_TITULO_BANCO, T.NUMERO_TITULO, T.VALOR, 'N' ACEITE_COBRANCA,"),
            QStringLiteral("       T.DATA_DESCONTO, T.DESCONTO, CAST(2.5 AS NUMERIC) MULTA, CAST(5 AS NUMERIC) DIAS_PROTESTO,"),
            QStringLiteral("       CAST(12.5 AS NUMERIC) DESCONTO_ABATIMENTO, CAST(30.86 AS NUMERIC) VALOR_MULTA, T.ID_INTEGRACAO_PLUGBOLETO"),
            QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
            QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
            QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (") + chaves + QStringLiteral(") ORDER BY 1"),
        };
        // The client receives this dataset already open, unlike the one from observacao, which is
        // handed over closed.
        q->Open();
        return q;
    }
    std::unique_ptr<db::Query> observacao()
    {
        auto q = std::make_unique<db::Query>(db::Data_Base());
        // Reads account 1 whatever titles are being registered, so title 502 gets the same
        // observation text although its own account has no row.
        q->SQL = {QStringLiteral("SELECT OBSERVACAO_BOLETO FROM ORBEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 1")};
        return q;
    }
    std::unique_ptr<db::Query> solicitacao(const QString& chaves = QStringLiteral("501"))
    {
        auto q = std::make_unique<db::Query>(db::Data_Base());
        // Carries no TIPO_IMPRESSAO_PLUGBOLETO column, and the print request built from it is
        // expected to have TipoImpressao 0. The batch test uses its own query with that column and
        // expects its value 2.
        q->SQL = {QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM ORBEX_FIN.TITULO_RECEBER"),
                  QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER IN (") + chaves + QStringLiteral(") ORDER BY 1")};
        q->Open();
        return q;
    }
    // A null log makes the client report refusals through dialogs; with a log, they go to its
    // lines. Both queries are built anew on each call, so a test may call this repeatedly and
    // start from the first row with the stored values of that moment.
    void inclui(ui::TRichEdit* log = nullptr, const QString& chaves = QStringLiteral("501"))
    {
        auto t = titulos(chaves);
        auto o = observacao();
        IncluirBoletosPlugBoleto(*t, *o, log);
    }
    QString integracao(int titulo)
    {
        // Gives "id|type". A null id shows as "-", so "-|" means that nothing was stored, while a
        // null and an empty type look alike: "Xy-502|" is an id with no type.
        return base.scalar(QStringLiteral("select coalesce(id_integracao_plugboleto, '-') || '|' || coalesce(tipo_remessa, '') "
                                          "from orbex_fin.titulo_receber where sequencial_titulo_receber = %1")
                               .arg(titulo))
            .toString();
    }
    // Gives one line per stored boleto in key order: title, file name, origin, value, reason and
    // contents.
    QStringList boletos()
    {
        QStringList linhas;
        db::Query q(db::Data_Base());
        // In SQL a null operand makes the whole concatenation null, hence the COALESCE around the
        // optional reason. A row without contents or value still gives a line, but an empty one.
        // CONVERT_FROM turns the stored bytes into text, so the fake PDF contents must be valid
        // UTF-8.
        q.SQL = {QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || NOME_ARQUIVO || '|' || ORIGEM || '|' || VALOR_BOLETO || '|' ||"),
                 QStringLiteral("       COALESCE(JUSTIFICATIVA, '') || '|' || CONVERT_FROM(BOLETO_IMPRESSO, 'UTF8') L"),
                 QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER_BOLETO ORDER BY ID_TITULO_RECEBER_BOLETO")};
        q.Open();
        for (; !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("L")).AsString();
        return linhas;
    }
    std::vector<std::string> alvos() const
    {
        std::vector<std::string> r;
        // Targets are kept as they came over the wire, in order of arrival, so percent-encoding,
        // repeated polls and the sequence of steps can all be compared in one list.
        for (const auto& pedido : servico.requests())
            r.push_back(pedido.method + " " + pedido.target);
        return r;
    }

    // Members are destroyed in reverse order, so the session declared below is closed before the
    // test database goes away. Keep base first.
    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> Data_Base;
    // Collects the messages the client would show as dialogs. A test that calls the client several
    // times clears seam.messages in between, or the earlier texts would be compared again.
    ui::ScriptedSeam seam;
    FakeHttpServer servico;
    int pausas = 0;
    QStringList abertos;
    QStringList impressos;
};

// ---- The field map -----------------------------------------------------------------

TEST(CampoMapaPlugBoleto, TheFiveListsAreBuiltInOrderLookUpIgnoresCaseAndFreeingTwiceIsHarmless)
{
    // The lists are already there before the test creates anything. ASSERT stops the test here,
    // where EXPECT would carry on and dereference a null pointer.
    ASSERT_NE(ListaDadosBoleto, nullptr);
    ASSERT_EQ(ListaDadosBoleto->Count(), 58);
    EXPECT_EQ(ListaDadosBoleto->Item(0).NomeColunaAPI(), QStringLiteral("TituloLocalPagamento"));
    EXPECT_EQ(ListaDadosBoleto->Item(22).NomeColunaAPI(), QStringLiteral("TituloValor"));
    EXPECT_EQ(ListaDadosBoleto->Item(22).TipoDoCampoJSON(), tpMoney);
    EXPECT_EQ(ListaDadosBoleto->Item(57).NomeColunaAPI(), QStringLiteral("TituloTipoCobranca"));
    int semColuna = 0;
    for (int i = 0; i < ListaDadosBoleto->Count(); ++i) {
        // The key of an item is its dataset column, so the 26 items without a column share the
        // empty key. The list must accept duplicate keys and keep such items in place, since the
        // order of the body depends on it.
        EXPECT_EQ(ListaDadosBoleto->Chave(i), ListaDadosBoleto->Item(i).NomeColunaDataSet());
        if (ListaDadosBoleto->Item(i).NomeColunaDataSet().isEmpty())
            ++semColuna;
    }
    EXPECT_EQ(semColuna, 26);
    // The look-up goes by dataset column and not by the name sent to the service: "valor" finds
    // column VALOR, which is sent as TituloValor. The pointer belongs to the list and is dead
    // after the release below.
    const TDeDadosParaJSON* valor = ListaDadosBoleto->Procura(QStringLiteral("valor"));
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->NomeColunaAPI(), QStringLiteral("TituloValor"));
    EXPECT_EQ(ListaDadosImpressao->Count(), 1);
    EXPECT_EQ(ListaDadosImpressao->Item(0).TipoDoCampoJSON(), tpInteger);
    EXPECT_EQ(ListaDadosCedente->Count(), 11);
    EXPECT_EQ(ListaDadosConta->Count(), 10);
    EXPECT_EQ(ListaDadosConvenio->Count(), 15);
    EXPECT_EQ(ListaDadosConvenio->Chave(8), QStringLiteral("Conta"));
    EXPECT_EQ(ListaDadosConvenio->Item(8).TipoDoCampoJSON(), tpInteger);
    EXPECT_TRUE(ListaDadosConta->Item(0).NomeColunaAPI().isEmpty());

    // Releasing must also set the global pointers to null; that is what lets the second call find
    // nothing to free.
    LiberaListasDeDadosParaJSON();
    EXPECT_EQ(ListaDadosBoleto, nullptr);
    EXPECT_EQ(ListaDadosConvenio, nullptr);
    LiberaListasDeDadosParaJSON();
    // The lists are global and the registration tests that follow in this process take their body
    // from them, so they must be rebuilt before this test ends.
    CriaListasDeDadosParaJSON();
    ASSERT_NE(ListaDadosBoleto, nullptr);
    EXPECT_EQ(ListaDadosBoleto->Count(), 58);
}

// ---- Text routines -------------------------------------------------------------------

TEST(TextoPlugBoleto, EscapesAreDecodedAsJsonDefinesThemAndTheMessagesAreCutAtFullStops)
{
    struct Caso {
        QString entrada;
        QString saida;
    };
    const Caso casos[] = {
        {QStringLiteral("Jo\\u00e3o \\u00c1gua"), QStringLiteral("João Água")},
        {QStringLiteral("\\u20ac e \\u0151"), QStringLiteral("€ e ő")},           // above U+00FF: the character itself
        {QStringLiteral("\\ud83d\\ude00!"), QStringLiteral("\U0001F600!")},       // a surrogate pair is one character
        {QStringLiteral("\"a\\u0022b\\u005c\\u000a\""), QStringLiteral("\"a\\u0022b\\u005c\\u000a\"")},  // JSON meaning kept
        {QStringLiteral("\\\\u00e3"), QStringLiteral("\\\\u00e3")},               // an escaped backslash is text
        {QStringLiteral("sem escapes"), QStringLiteral("sem escapes")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TFMXUtils::ReplaceHexToString(c.entrada), c.saida) << c.entrada.toStdString();

    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("Ação Título nº 5")), QStringLiteral("Acao Titulo no 5"));
    // The quotes go and the comma between the items stays, which leaves a plain list.
    EXPECT_EQ(TFMXUtils::ReplaceCommaText(QStringLiteral("\"a\",\"b\"")), QStringLiteral("a,b"));

    // Two sentences of which only the first ends with a full stop: one message.
    EXPECT_EQ(plugboleto::MensagensObservacao(QStringLiteral("Primeira frase. Segunda sem ponto")).join(u'|'),
              QStringLiteral("Primeira frase.|||||||"));
    // A sentence of 90 characters goes cut to its first 70, after trimming.
    const QString longa = QStringLiteral("   ") + QString(89, u'x') + QStringLiteral(".");
    // The input is three spaces, 89 letters and a full stop. Trimming first leaves 90 characters,
    // of which 70 are kept; cutting first would have left just 67 letters after the spaces were
    // removed.
    EXPECT_EQ(plugboleto::MensagensObservacao(longa).value(0), QString(70, u'x'));
    // Nine sentences: the ninth is not sent; line breaks are removed first.
    EXPECT_EQ(plugboleto::MensagensObservacao(QStringLiteral("1.2.\r\n3.4.5.6.7.8.9.")).join(u'|'), QStringLiteral("1.|2.|3.|4.|5.|6.|7.|8."));
    // Blank text gives an empty list, whereas text with at least one full stop gives eight
    // entries, filled up with empty strings as in the one-sentence case above. The expected
    // registration body shows that empty entries are not sent.
    EXPECT_TRUE(plugboleto::MensagensObservacao(QStringLiteral("  ")).isEmpty());
}

// ---- Registration ------------------------------------------------------------------

TEST_F(PlugBoleto, RegistersTheBoletoWithTheGoldenBodyAndStoresTheIdAndTheRemittanceType)
{
    servico.setDefaultReply({200, sucesso("Xy-501")});
    inclui();

    const auto pedidos = servico.requests();
    // An ASSERT, because the lines below index the first request and would read past the end if
    // none had come.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].target, "/api/v1/boletos/lote");
    EXPECT_EQ(pedidos[0].header("Content-Type"), "application/json");
    EXPECT_EQ(pedidos[0].header("cnpj-sh"), kCnpj);
    EXPECT_EQ(pedidos[0].header("token-sh"), kToken);
    // One configured number serves both cnpj-sh and cnpj-cedente, so the two headers carry the
    // same value.
    EXPECT_EQ(pedidos[0].header("cnpj-cedente"), kCnpj);
    EXPECT_FALSE(pedidos[0].hasHeader("Authorization"));
    // Compared byte by byte, so a change in field order, number format or character encoding fails
    // here. Whoever changes the field map or a column of titulos has to change the expected body
    // as well.
    EXPECT_EQ(pedidos[0].body, kCorpo501);
    EXPECT_EQ(integracao(501), QStringLiteral("Xy-501|PM"));
    // Without a log a success is silent; dialogs are for refusals.
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(PlugBoleto, ACharacterThatTheWindowsCodePageCannotHoldGoesAsAQuestionMark)
{
    base.exec(QStringLiteral("update orbex_fin.cliente set razao_social = 'Açougue 中央' where codigo_cliente = 300"));
    servico.setDefaultReply({200, sucesso("Xy-501")});
    inclui();
    ASSERT_EQ(servico.requests().size(), 1u);
    // Each of the two characters outside Windows-1252 becomes one question mark, while "ç" stays
    // the single byte E7. In a C++ literal a hexadecimal escape takes in all hexadecimal digits
    // that follow; here the next letter is "o", but before a letter from a to f the literal would
    // have to be split.
    EXPECT_NE(servico.requests()[0].body.find("\"SacadoNome\":\"A\xE7ougue ??\""), std::string::npos);
}

TEST_F(PlugBoleto, TheRequestHeadCarriesTheThreeServiceHeadersInTheirOrder)
{
    // The raw capture keeps the request text as sent, which shows the order of the headers; the
    // fake server's look-up by name would not. The second call of configura replaces the address
    // set in SetUp.
    RawHttpCapture captura({200, sucesso("Xy-501")});
    configura("http://127.0.0.1:" + std::to_string(captura.port()));
    inclui();
    const auto cabecas = captura.requests();
    ASSERT_EQ(cabecas.size(), 1u);
    // Content-Length counts the bytes of the Windows-1252 body, in which an accented letter takes
    // one byte. A length taken from the UTF-8 text would be larger and would not match.
    const std::string golden = "POST /api/v1/boletos/lote HTTP/1.1\r\n"
                               "Host: 127.0.0.1:" + std::to_string(captura.port()) + "\r\n"
                               "Accept: */*\r\n"
                               "Content-Type: application/json\r\n"
                               "cnpj-sh: " + std::string(kCnpj) + "\r\n"
                               "token-sh: " + std::string(kToken) + "\r\n"
                               "cnpj-cedente: " + std::string(kCnpj) + "\r\n"
                               "Content-Length: " + std::to_string(kCorpo501.size()) + "\r\n"
                               "\r\n";
    // The 4 keeps the blank line that ends the head in the comparison. If it is missing, npos plus
    // 4 wraps round to 3, so the comparison fails on a three-character text instead of throwing.
    EXPECT_EQ(cabecas.front().substr(0, cabecas.front().find("\r\n\r\n") + 4), golden);
}

TEST_F(PlugBoleto, EachRefusalOfTheRegistrationIsToldWithoutALogAndWrittenWithOne)
{
    const std::string falha =
        "{\"_dados\":{\"_sucesso\":[],\"_falha\":[{\"_erro\":{\"erros\":{\"CedenteContaNumero\":\"Conta n\\u00e3o informada\"}}}]}}";
    struct Caso {
        const char* nome;
        ScriptedReply resposta;
        QStringList semLog;   // messages without a log
        QStringList comLog;   // log lines (then the messages shown with a log)
        QStringList mensagensComLog;
    };
    // The texts are compared whole, including the leading space here and the trailing spaces in
    // some log lines.
    const QString aviso400 = QStringLiteral(" Boleto 77 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
                                            "Cedente Convenio Número. Campos Obrigatórios.");
    // Status 200 alone is not a success: the first two cases have it and are refusals, the second
    // merely because no registered title is listed. Their texts are the reply with its braces
    // removed, so {"_dados":{"_sucesso":[]}} is shown as "_dados":"_sucesso":[]. Status 400 is the
    // one case that still shows a dialog when there is a log; 500 passes on the status and the
    // body of the reply.
    const Caso casos[] = {
        {"200 com _falha", {200, falha},
         {QStringLiteral(" Boleto 77 não Gerado. Ocorreu um erro:\"CedenteContaNumero\":\"Conta não informada\"")},
         {QStringLiteral("Ocorreu um erro:\"CedenteContaNumero\":\"Conta não informada\"")}, {}},
        {"200 sem _sucesso nem _falha", {200, "{\"_dados\":{\"_sucesso\":[]}}"},
         {QStringLiteral(" Boleto 77 não Gerado. Ocorreu um erro:\"_dados\":\"_sucesso\":[]")},
         {QStringLiteral("Ocorreu um erro:\"_dados\":\"_sucesso\":[]")}, {}},
        {"400", {400, "{\"_mensagem\":\"Campos obrigatórios\"}"},
         {QStringLiteral("{\"_mensagem\":\"Campos obrigatórios\"}"), aviso400},
         {QStringLiteral("Boleto com o título nosso número 77 não foi incluído. "),
          QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ")},
         {aviso400}},
        {"403", {403, "{}"},
         {QStringLiteral(" Boleto 77 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")},
         {QStringLiteral("Boleto com título nosso número 77 não foi incluído. "),
          QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")}, {}},
        {"500", {500, "indisponível"},
         {QStringLiteral(" Boleto 77 não Gerado. Resposta do serviço de boletos (HTTP 500): indisponível")},
         {QStringLiteral("Boleto com título nosso número 77 não foi incluído. Resposta do serviço (HTTP 500): indisponível")}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A default reply and not a queued one, because each case calls the service twice, first
        // without and then with a log.
        servico.setDefaultReply(c.resposta);
        seam.messages.clear();
        inclui();
        EXPECT_EQ(seam.Texts(), c.semLog);
        // Drops the dialogs of the run without a log, so the comparison with mensagensComLog sees
        // just those of the second run.
        seam.messages.clear();
        ui::TRichEdit log(nullptr, QStringLiteral("log"));
        inclui(&log);
        QStringList linhas;
        for (const auto& l : log.Lines()) {
            linhas << l.text;
            EXPECT_EQ(l.color, ui::clRed);
            EXPECT_EQ(l.style, ui::fsBold);
        }
        EXPECT_EQ(linhas, c.comLog);
        EXPECT_EQ(seam.Texts(), c.mensagensComLog);
        // A refusal must leave both the id and the remittance type unset, whichever way it was
        // reported.
        EXPECT_EQ(integracao(501), QStringLiteral("-|"));
    }
}

TEST_F(PlugBoleto, WithALogTheErrorsComeInRedBeforeTheSuccessesInGreenAndAnAccountWithoutRowStoresNoType)
{
    // Queued replies are used up in order and the titles come sorted by key, so 501 meets the 403
    // and 502 the success.
    servico.enqueueReply({403, "{}"});
    servico.enqueueReply({200, sucesso("Xy-502")});
    ui::TRichEdit log(nullptr, QStringLiteral("log"));
    inclui(&log, QStringLiteral("501, 502"));
    // The 403 writes two red lines and the success one green line, so the success is at index 2.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].color, ui::clRed);
    EXPECT_EQ(log.Lines()[2].text, QStringLiteral("Boleto com título nosso número 78 foi incluído."));
    EXPECT_EQ(log.Lines()[2].color, ui::clGreen);
    EXPECT_EQ(integracao(501), QStringLiteral("-|"));
    EXPECT_EQ(integracao(502), QStringLiteral("Xy-502|"));
}

TEST_F(PlugBoleto, ATimeOutEndsWithTheTransportErrorAndAMissingTokenSendsNothing)
{
    // The limit of 1 is well below the 3000 ms for which the reply is held back. The transport
    // error is not turned into a message but leaves the client as an exception, and the title
    // keeps no id.
    qputenv("ORBEX_PLUGBOLETO_TEMPO_TOTAL", "1");
    ScriptedReply lenta{200, sucesso("Xy-501")};
    lenta.delay = std::chrono::milliseconds(3000);
    servico.setDefaultReply(lenta);
    EXPECT_THROW(inclui(), net::HttpError);
    EXPECT_EQ(integracao(501), QStringLiteral("-|"));

    // Counted after the timed-out call, so that the comparison at the end covers the two calls
    // with a bad token and nothing else.
    const size_t antes = servico.requests().size();
    // Tries an empty token and one of the right length in upper case. Both must stop with one
    // error dialog followed by EAbort, before a connection is used.
    for (const char* token : {"", "0123456789ABCDEF0123456789ABCDEF"}) {
        qputenv("ORBEX_PLUGBOLETO_TOKEN", token);
        seam.messages.clear();
        EXPECT_THROW(inclui(), db::EAbort);
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
        EXPECT_TRUE(seam.messages[0].text.contains(QStringLiteral("token do serviço de boletos")));
        // The message may name the token setting but must not show its value; the leading digits
        // are the same in either case of the letters, so finding them would give it away.
        EXPECT_FALSE(seam.messages[0].text.contains(QStringLiteral("0123456789")));
    }
    EXPECT_EQ(servico.requests().size(), antes);
}

// ---- Fetching and printing ----------------------------------------------------------

TEST_F(PlugBoleto, FetchingAsksForTheProtocolPollsTheDownloadAndStoresTheBoletoUnderASafeName)
{
    // The id contains a slash to cover two conversions: it becomes ..%2Fx in the query string and
    // ..-x in the file name, where a slash would otherwise name another folder. In the JSON body
    // it is sent unchanged.
    base.exec(QStringLiteral("update orbex_fin.titulo_receber set id_integracao_plugboleto = '../x' where sequencial_titulo_receber = 501"));
    servico.setDefaultReply("/api/v1/boletos", {200, "{\"_dados\":[{\"idintegracao\":\"../x\",\"situacao\":\"EMITIDO\"}]}"});
    // The space in the protocol must be sent as %20. Replies are registered under the decoded
    // path, while the recorded target keeps the encoded form.
    servico.setDefaultReply("/api/v1/boletos/impressao/lote", {200, "{\"_dados\":{\"protocolo\":\"P 9\"}}"});
    // Status 202 means the file is not ready and the client must ask again; 200 brings the PDF
    // itself. With one of each there are two requests and exactly one pause between them.
    servico.enqueueReply("/api/v1/boletos/impressao/lote/P 9", {202, "{\"_dados\":{\"situacao\":\"PROCESSANDO\"}}"});
    servico.enqueueReply("/api/v1/boletos/impressao/lote/P 9", {200, "%PDF-1.4 boleto 501", "application/pdf"});
    auto q = solicitacao();
    BaixarPdfBoletoPlugBoleto(*q, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QStringLiteral("Segunda via pedida"));

    EXPECT_THAT(alvos(), ElementsAre("GET /api/v1/boletos?IdIntegracao=..%2Fx", "POST /api/v1/boletos/impressao/lote",
                                     "GET /api/v1/boletos/impressao/lote/P%209", "GET /api/v1/boletos/impressao/lote/P%209"));
    EXPECT_EQ(servico.requests()[0].header("Content-Type"), "application/json");
    EXPECT_EQ(servico.requests()[1].body, "{\"TipoImpressao\":0,\"Boletos\":[\"../x\"]}");
    EXPECT_EQ(pausas, 1);
    // The file name carries the day of the download as day-month-year, so the expected name has to
    // be built at run time.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // A fetch from this screen is stored with origin "M"; the E-DOC test below expects "A". The
    // value is that of the title, and the reason passed in by the caller is kept with the row.
    EXPECT_THAT(boletos(), ElementsAre(QStringLiteral("501|pb_%1_..-x.pdf|M|1234.50|Segunda via pedida|%PDF-1.4 boleto 501").arg(hoje)));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(PlugBoleto, EDocStoresOnlyForTitlesWithoutABoletoAndOtherCallersStoreNothing)
{
    // The titles get the ids I501 and I502, and 501 already has a stored boleto. Under the E-DOC
    // rule that row must keep a second one from being added for 501, while 502 still gets its
    // first.
    base.exec(QStringLiteral(R"(
        update orbex_fin.titulo_receber set id_integracao_plugboleto = 'I' || sequencial_titulo_receber;
        insert into orbex_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, origem)
          values (9000, 501, 'anterior.pdf', 'A');
    )"));
    servico.setDefaultReply("/api/v1/boletos", {200, "{\"_dados\":[{\"idintegracao\":\"I\",\"situacao\":\"SALVO\"}]}"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote", {200, "{\"_dados\":{\"protocolo\":\"P1\"}}"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote/P1", {200, "%PDF", "application/pdf"});
    auto q = solicitacao(QStringLiteral("501, 502"));
    BaixarPdfBoletoPlugBoleto(*q, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QStringLiteral("j"));
    // Same data with another caller name: it must add no row, so the count below stays at two, the
    // earlier row and the new one for 502.
    BaixarPdfBoletoPlugBoleto(*q, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("OUTRO"), QStringLiteral("j"));
    const QStringList b = boletos();
    ASSERT_EQ(b.size(), 2);
    // The new row comes first because its generated key is below the 9000 given to the earlier
    // row. That row has no contents, so its own line is empty and is not compared.
    EXPECT_TRUE(b[0].startsWith(QStringLiteral("502|pb_"))) << b[0].toStdString();
    EXPECT_TRUE(b[0].endsWith(QStringLiteral("_I502.pdf|A|80.00|j|%PDF"))) << b[0].toStdString();
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(PlugBoleto, ABoletoInFailureShowsItsReasonAndStoresNothing)
{
    base.exec(QStringLiteral("update orbex_fin.titulo_receber set id_integracao_plugboleto = 'F1' where sequencial_titulo_receber = 501"));
    // Both queued replies are for the same path and their order matters: the first answers the
    // check before printing, the second the question for the reason after the failure.
    servico.enqueueReply("/api/v1/boletos", {200, "{\"_dados\":[{\"idintegracao\":\"F1\",\"situacao\":\"SALVO\"}]}"});
    servico.enqueueReply("/api/v1/boletos", {200, "{\"_dados\":[{\"idintegracao\":\"F1\",\"motivo\":\"CEP inválido\"}]}"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote", {200, "{\"_dados\":{\"situacao\":\"FALHA\"}}"});
    auto q = solicitacao();
    BaixarPdfBoletoPlugBoleto(*q, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QStringLiteral("j"));
    // The print reply has FALHA and no protocol, so no download is polled; the client goes back to
    // the title to read its motivo. The two look-ups spell the parameter differently, IdIntegracao
    // and then idIntegracao, and the comparison is case-sensitive.
    EXPECT_THAT(alvos(), ElementsAre("GET /api/v1/boletos?IdIntegracao=F1", "POST /api/v1/boletos/impressao/lote",
                                     "GET /api/v1/boletos?idIntegracao=F1"));
    // The general notice comes first and the reason given by the service second, as two separate
    // messages.
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                                         QStringLiteral("CEP inválido")}));
    EXPECT_TRUE(boletos().isEmpty());
}

TEST_F(PlugBoleto, PrintingAsksForOneBatchSavesItInThePrivateFolderAndOpensOrPrintsIt)
{
    base.exec(QStringLiteral("update orbex_fin.titulo_receber set id_integracao_plugboleto = 'I' || sequencial_titulo_receber"));
    base.exec(QStringLiteral("update orbex_fin.conta_corrente set tipo_impressao_plugboleto = 2"));
    // One reply covers both titles, as the client asks for them in a single request. I502 comes
    // back as REJEITADO, which must keep it out of the print request that follows.
    servico.setDefaultReply("/api/v1/boletos",
                            {200, "{\"_dados\":[{\"idintegracao\":\"I501\",\"situacao\":\"EMITIDO\"},"
                                  "{\"idintegracao\":\"I502\",\"situacao\":\"REJEITADO\"}]}"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote", {200, "{\"_dados\":{\"protocolo\":\"L7\"}}"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote/L7", {200, "%PDF-1.4 lote", "application/pdf"});
    db::Query q(db::Data_Base());
    // Joined to account 1 for both titles and not to their own accounts, so title 502 also has a
    // print type although account 2 does not exist.
    q.SQL = {QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO, C.TIPO_IMPRESSAO_PLUGBOLETO"),
             QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = 1"),
             QStringLiteral(" ORDER BY 1")};
    q.Open();
    ImprimirLotePlugBoleto(q, QStringLiteral("Open"), QString());
    EXPECT_THAT(alvos(), ElementsAre("GET /api/v1/boletos?IdIntegracao=I501,I502", "POST /api/v1/boletos/impressao/lote",
                                     "GET /api/v1/boletos/impressao/lote/L7"));
    // The rejected boleto stays out of the batch.
    EXPECT_EQ(servico.requests()[1].body, "{\"TipoImpressao\":2,\"Boletos\":[\"I501\"]}");
    // The file name is fixed, so a later batch replaces the earlier file. The "Print" run below
    // hands the same path to the printer hook.
    const QString alvo = QDir(PastaArquivosPrivados()).filePath(QStringLiteral("TALVENORPlugBoleto.pdf"));
    EXPECT_EQ(abertos, QStringList{alvo});
    QFile arquivo(alvo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("%PDF-1.4 lote"));
    // The word passed in chooses the action: "Open" goes to the viewer hook and "Print" to the
    // printer hook, after the same requests and the same saving.
    ImprimirLotePlugBoleto(q, QStringLiteral("Print"), QString());
    EXPECT_EQ(impressos, QStringList{alvo});

    // A refusal of the batch is told once and nothing is opened.
    servico.setDefaultReply("/api/v1/boletos/impressao/lote", {404, "{}"});
    ImprimirLotePlugBoleto(q, QStringLiteral("Open"), QString());
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ")});
    // The one entry is from the first run: neither the printed batch nor the refused one may open
    // a file.
    EXPECT_EQ(abertos.size(), 1);
}

TEST_F(PlugBoleto, ADownloadThatNeverComesEndsAfterTheConfiguredWait)
{
    qputenv("ORBEX_PLUGBOLETO_ESPERA_PDF", "1");
    base.exec(QStringLiteral("update orbex_fin.titulo_receber set id_integracao_plugboleto = 'I501' where sequencial_titulo_receber = 501"));
    servico.setDefaultReply("/api/v1/boletos", {200, "{\"_dados\":[{\"idintegracao\":\"I501\",\"situacao\":\"SALVO\"}]}"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote", {200, "{\"_dados\":{\"protocolo\":\"L8\"}}"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote/L8", {202, "{}"});
    // Replaces the counting hook from SetUp with one that really sleeps. Time then passes between
    // the polls, so the wait of 1 runs out after one or two pauses; without the sleep the client
    // could poll many more times before its limit.
    plugboleto::setPausa([this](std::chrono::milliseconds p) {
        ++pausas;
        std::this_thread::sleep_for(p);
    });
    auto q = solicitacao();
    // The service answers 202 without end, so the configured wait is what stops the loop. It ends
    // in an exception, and no row may be stored for a file that never came.
    EXPECT_THROW(BaixarPdfBoletoPlugBoleto(*q, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString()),
                 std::runtime_error);
    EXPECT_GE(pausas, 1);
    EXPECT_LE(pausas, 2);
    EXPECT_TRUE(boletos().isEmpty());
}

}  // namespace
