// The payments and boletos that follow the console's NF-e sends and resolves, on a
// clone of the demo plant with a shipping list of the test's own, against a fake card
// checkout and a fake boleto web service on 127.0.0.1, headless with the scripted seam.
//
//   Supplier Pay  the revalidation of every Supplier Pay note and its refusal stopping
//                 the send; billing and boletos only of the notes the FS-DA rule lets
//                 through, a refused billing back in processing, a refused boleto only
//                 logged; the cancellation of a cancelled note, not twice, its refusal
//   card          the payment consult of four authorised card sales: expired, pending,
//                 one centavo above the authorised value (back in processing, red) and
//                 equal (passes); the capture of what is still authorised
//   nothing       a selection without card sales or Supplier Pay clients writes nothing
//   boletos       an account without a remittance type is "SM"; notes collected as
//                 duplicatas create no boleto form; the form's road generates the
//                 boletos of the authorised notes only and empties keys 7 and 9; the
//                 web-service road numbers the titles without a bank number, registers,
//                 fetches and prints them and empties keys 9, 10, 12 and 13; on the NF-e
//                 tab the note's titles come through key 10
//   demo          shipping list 98001: "Envia" revalidates, bills and asks boletos of the
//                 Supplier Pay note and captures the card sale; "Resolve" of the same
//                 notes in processing bills and captures once authorised

#include <QByteArray>
#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/SenhaLogin.h"
#include "tests/support/TestDatabase.h"

using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

struct LinhaLog {
    QString texto;
    ui::TColor cor;
};

class Pagamentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao->Params << QStringLiteral("PASSWORD=") + testsupport::senhaDoLogin(QStringLiteral("operador"));
        console = ui::Create<TF_eDoc>(nullptr);
        console->pausaPlugBoleto = {};
        // Shipping list 990001 of company 1; Supplier Pay clients 88001 (billed at the
        // service only once authorised in FS-DA) and 88002 (billed as soon as issued in
        // FS-DA); client 26501 is an ordinary one.
        base.exec(QStringLiteral(
            "INSERT INTO orbex_fin.tipo_analise_credito VALUES (881, 'Supplier Pay', 0), (882, 'Supplier Pay FS-DA', 1);"
            "INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, forma_analise_credito, id_tipo_analise_credito)"
            "  VALUES (88001, 'ATACADO FINANCIADO LTDA', 2, 881), (88002, 'VAREJO FINANCIADO LTDA', 2, 882);"
            "INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (990001, 1, now());"));
    }
    void TearDown() override
    {
        if (console != nullptr) console->Free();
        F_eDoc = nullptr;
        for (const char* v : {"ORBEX_PLUGBOLETO_URL", "ORBEX_PLUGBOLETO_URL_DOWNLOAD", "ORBEX_PLUGBOLETO_TOKEN", "ORBEX_PLUGBOLETO_CNPJ"})
            qunsetenv(v);
    }

    // One outgoing note of the shipping list with its order: NF-e `id`, number `numero`.
    void nota(int id, int numero, int cliente, const char* situacao, int forma = 1, const char* total = "100.00",
              const QString& especie = QStringLiteral("NULL"))
    {
        base.exec(QStringLiteral(
                      "INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                      "  sequencial_romaneio, id_especie_cobranca, order_number_link) VALUES (%1, %2, 1, %3, 990001, %6, 'ord-%1');"
                      "INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
                      "  forma_emissao, valor_total, data_criacao) VALUES (%1, 1, %2, '1', 'NFE', '%4', %5, %7, now());"
                      "INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
                      "  sequencial_romaneio, sequencial_pedido, codigo_cliente, data_saida)"
                      "  VALUES (%1, 1, %2, %1, 990001, %1, %3, date_trunc('day', now()));")
                      .arg(id)
                      .arg(numero)
                      .arg(cliente)
                      .arg(QString::fromLatin1(situacao))
                      .arg(forma)
                      .arg(especie)
                      .arg(QString::fromLatin1(total)));
    }

    void seleciona(std::initializer_list<int> ids)
    {
        LimpaClausulaIn(1);
        for (int id : ids) InsereClausulaIn(1, id);
    }

    std::vector<LinhaLog> log() const
    {
        std::vector<LinhaLog> l;
        for (const auto& linha : console->RichProgresso->Lines()) l.push_back({linha.text, linha.color});
        return l;
    }
    QStringList textosLog() const
    {
        QStringList t;
        for (const auto& l : log()) t << l.texto;
        return t;
    }
    ui::TColor corDe(const QString& texto) const
    {
        for (const auto& l : log())
            if (l.texto == texto) return l.cor;
        ADD_FAILURE() << "linha ausente: " << texto.toStdString();
        return ui::clBlack;
    }
    QString situacao(int id) const
    {
        return base.scalar(QStringLiteral("SELECT situacao FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id)).toString();
    }
    QStringList chamadas() const
    {
        QStringList r;
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT rotina || ' ' || id_nota_fiscal L FROM orbex_ven.supplier_pay_chamada ORDER BY id_chamada")};
        q.Open();
        for (; !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("L")).AsString();
        return r;
    }
    // The rows of a key of the module's session (the scratch rows are the session's own).
    int chave(int k) const
    {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT count(*) N FROM orbex.clausula_in WHERE chave = :CHAVE")};
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(k);
        q.Open();
        return q.FieldByName(QStringLiteral("N")).AsInteger();
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_eDoc* console = nullptr;
};

// ---- Supplier Pay -----------------------------------------------------------------------------

TEST_F(Pagamentos, RevalidaTodaNotaSupplierPayEUmaRecusaParaOEnvio)
{
    nota(991001, 3001, 88001, "D");
    nota(991002, 3002, 26501, "D");
    nota(991003, 3003, 88002, "D");
    seleciona({991001, 991002, 991003});
    console->revalidarPreAutorizacoesSupplier();
    EXPECT_EQ(chamadas(), (QStringList{"REVALIDARPREAUTORIZACAO 991001", "REVALIDARPREAUTORIZACAO 991003"}));
    EXPECT_EQ(textosLog(), (QStringList{"Supplier Pay - Validando Pré-Autorizações...NFE 3001", "",
                                        "Supplier Pay - Pré-Autorizações - Ok",
                                        "Supplier Pay - Validando Pré-Autorizações...NFE 3003", "",
                                        "Supplier Pay - Pré-Autorizações - Ok"}));
    EXPECT_EQ(corDe(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok")), ui::clGreen);

    base.exec(QStringLiteral("INSERT INTO orbex_ven.supplier_pay_recusa VALUES"
                             " ('REVALIDARPREAUTORIZACAO', 991001, 'Pré-autorização vencida na Supplier Pay')"));
    console->RichProgresso->Clear();
    try {
        console->revalidarPreAutorizacoesSupplier();
        ADD_FAILURE() << "a recusa não parou o passo";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Pré-autorização vencida na Supplier Pay");
    }
    // The later note is not asked once the first was refused.
    EXPECT_EQ(chamadas().size(), 2);
}

TEST_F(Pagamentos, FaturamentoEBoletosSoDasNotasQueARegraFSDADeixaPassar)
{
    nota(991001, 3001, 88001, "A");     // authorised, normal form: billed
    nota(991002, 3002, 88001, "A", 5);  // authorised in FS-DA, flag 0: billed
    nota(991003, 3003, 88001, "P", 5);  // in processing in FS-DA, flag 0: not yet
    nota(991004, 3004, 88002, "P", 5);  // in processing in FS-DA, flag 1: billed
    nota(991005, 3005, 88002, "D");     // typing: never
    nota(991006, 3006, 26501, "A");     // not a Supplier Pay client
    seleciona({991001, 991002, 991003, 991004, 991005, 991006});
    base.exec(QStringLiteral("INSERT INTO orbex_ven.supplier_pay_recusa VALUES"
                             " ('ENVIARFATURAMENTO', 991002, 'Limite de crédito insuficiente'),"
                             " ('SOLICITARBOLETOS', 991004, 'Boletos indisponíveis')"));
    console->enviarFaturamentoSupplier();
    console->solicitarBoletosSupplier();
    EXPECT_EQ(chamadas(), (QStringList{"ENVIARFATURAMENTO 991001", "ENVIARFATURAMENTO 991004", "SOLICITARBOLETOS 991001"}));
    EXPECT_EQ(textosLog(),
              (QStringList{"Supplier Pay - Enviando Faturamento ...NFE 3001", "Supplier Pay - Faturamento OK",
                           "Supplier Pay - Enviando Faturamento ...NFE 3002", "Limite de crédito insuficiente",
                           "Supplier Pay - Enviando Faturamento ...NFE 3004", "Supplier Pay - Faturamento OK",
                           // The refused billing set 3002 back to processing: it is not asked for boletos.
                           "Supplier Pay - Solicitando Boletos ...NFE 3001", "Supplier Pay - Boletos Ok",
                           "Supplier Pay - Solicitando Boletos ...NFE 3004", "Boletos indisponíveis"}));
    EXPECT_EQ(corDe(QStringLiteral("Limite de crédito insuficiente")), ui::clRed);
    EXPECT_EQ(corDe(QStringLiteral("Boletos indisponíveis")), ui::clRed);
    EXPECT_EQ(situacao(991002), "P");
    // A refused boleto request leaves the note as it was.
    EXPECT_EQ(situacao(991004), "P");
    EXPECT_EQ(situacao(991001), "A");
}

TEST_F(Pagamentos, CancelamentoDaNotaCanceladaUmaVezEARecusaVoltaEmProcessamento)
{
    nota(991001, 3001, 88001, "C");
    nota(991002, 3002, 88001, "C");
    nota(991003, 3003, 88001, "A");
    base.exec(QStringLiteral(
        "UPDATE orbex_ven.pedido SET supplier_codigo_transacao = 'SP-' || sequencial_pedido;"
        "UPDATE orbex_nfe.nota_fiscal SET data_cancelamento = now() WHERE id_nota_fiscal IN (991001, 991002);"
        "UPDATE orbex_nfe.nota_fiscal SET supplier_pay_data_cancelada = now() WHERE id_nota_fiscal = 991002;"));
    for (int id : {991001, 991002, 991003}) console->cancelarFaturamentoSupplier(id);
    EXPECT_EQ(chamadas(), QStringList{"CANCELARFATURAMENTO 991001"});
    EXPECT_EQ(textosLog(), (QStringList{"Supplier Pay - Solicitando Cancelamento ...", "Supplier Pay - Cancelamento Ok"}));
    EXPECT_FALSE(db::Data_Base().InTransaction());

    base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal SET supplier_pay_data_cancelada = NULL WHERE id_nota_fiscal = 991002;"
                             "INSERT INTO orbex_ven.supplier_pay_recusa VALUES ('CANCELARFATURAMENTO', 991002, 'Faturamento já liquidado')"));
    EXPECT_THROW(
        {
            try {
                console->cancelarFaturamentoSupplier(991002);
            } catch (const std::exception& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), "Faturamento já liquidado");
                throw;
            }
        },
        std::exception);
    EXPECT_EQ(situacao(991002), "P");
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

TEST_F(Pagamentos, SemVendasCartaoNemClientesSupplierNadaEEscrito)
{
    nota(991001, 3001, 26501, "A");
    seleciona({991001});
    console->revalidarPreAutorizacoesSupplier();
    console->consultarPagamentosCartao();
    console->enviarFaturamentoSupplier();
    console->solicitarBoletosSupplier();
    console->capturarTransacoesCartao();
    console->cancelarFaturamentoSupplier(991001);
    EXPECT_TRUE(textosLog().isEmpty());
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_EQ(situacao(991001), "A");
}

// ---- Card sales -------------------------------------------------------------------------------

class PagamentosCartao : public Pagamentos {
protected:
    void SetUp() override
    {
        Pagamentos::SetUp();
        base.exec(QStringLiteral(
                      "INSERT INTO orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)"
                      " VALUES (701, 'CieloCheckout', '%1', 'loja', 'segredo', 'token-em-vigor', localtimestamp + interval '1 hour');"
                      "INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
                      " VALUES (7012, 701, 'CapturarTransacao', 'orders'), (7013, 701, 'ConsultarPagamentoCheckoutOrderNumber', 'orders');"
                      "INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api)"
                      " VALUES (7001, 'CARTÃO CHECKOUT', 'CT', 1, 701);")
                      .arg(QString::fromStdString(checkout.baseUrl())));
    }

    // The checkout's answer to the payment query of an order: paid (or `status`),
    // `centavos` authorised, ended `horas` hours ago.
    void pagamento(int pedido, const char* status, int centavos, int horas)
    {
        const QString fim = QDateTime::currentDateTimeUtc().addSecs(-horas * 3600).toString(Qt::ISODate);
        checkout.setDefaultReply("/orders/ord-" + std::to_string(pedido),
                                 ScriptedReply{200, QStringLiteral(R"({"cart":{"items":[{"unitPrice":%1}]},"payment":{"createdDate":"%2",)"
                                                                   R"("finishedDate":"%2","status":"%3","brand":"Visa","authorizationCode":"X%4"}})")
                                                        .arg(centavos)
                                                        .arg(fim, QString::fromLatin1(status))
                                                        .arg(pedido)
                                                        .toStdString()});
    }

    FakeHttpServer checkout;
};

TEST_F(PagamentosCartao, ConsultaDevolveEmProcessamentoAsPreAutorizacoesQueNaoCobremANota)
{
    nota(991001, 3001, 26501, "A", 1, "100.00", QStringLiteral("7001"));
    nota(991002, 3002, 26501, "A", 1, "100.00", QStringLiteral("7001"));
    nota(991003, 3003, 26501, "A", 1, "1000.01", QStringLiteral("7001"));
    nota(991004, 3004, 26501, "A", 1, "1000.00", QStringLiteral("7001"));
    // 3001 ended 400 hours ago (valid for 360); 3002's checkout is still pending and
    // its last recorded row says so; 3003 and 3004 were authorised for 1.000,00.
    pagamento(991001, "PAID", 10000, 400);
    pagamento(991002, "PENDING", 10000, 1);
    base.exec(QStringLiteral("INSERT INTO orbex_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido,"
                             "  operacao, data, vigencia_autorizacao, valor, status)"
                             " VALUES (1, 991002, 'F', localtimestamp - interval '1 hour', localtimestamp + interval '10 days', 100, 1)"));
    pagamento(991003, "AUTHORIZED", 100000, 1);
    pagamento(991004, "PAID", 100000, 1);
    seleciona({991001, 991002, 991003, 991004});
    console->consultarPagamentosCartao();

    EXPECT_EQ(textosLog(),
              (QStringList{"Integração Vendas Cartão - Consultando Pagamento ...NFE 3001",
                           "A Pré Autorização do Cartão de Crédito do Pedido 991001 expirou!",
                           "Integração Vendas Cartão - Consultando Pagamento ...NFE 3002",
                           "A Pré Autorização do Cartão de Crédito do Pedido 991002 está com status (Pendente)",
                           "Integração Vendas Cartão - Consultando Pagamento ...NFE 3003",
                           "O Valor da Nota Fiscal (1.000,01) ultrapassa o valor Pré Autorizado no Cartão de Crédito (1.000,00)",
                           "Integração Vendas Cartão - Consultando Pagamento ...NFE 3004"}));
    EXPECT_EQ(corDe(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido 991001 expirou!")), ui::clRed);
    EXPECT_EQ(situacao(991001), "P");
    EXPECT_EQ(situacao(991002), "P");
    EXPECT_EQ(situacao(991003), "P");
    EXPECT_EQ(situacao(991004), "A");
    int consultas = 0;
    for (const auto& r : checkout.requests())
        if (r.method == "GET") ++consultas;
    EXPECT_EQ(consultas, 4);

    // Only what is still authorised is captured, for the invoiced value.
    checkout.setDefaultReply("/orders/ord-991004/capture", ScriptedReply{200, R"({"status":2})"});
    console->RichProgresso->Clear();
    console->capturarTransacoesCartao();
    EXPECT_EQ(textosLog(), (QStringList{"Integração Vendas Cartão - Atualizando valor da transação ...NFE 3004",
                                        "Integração Vendas Cartão - Transação OK"}));
    std::vector<std::string> capturas;
    for (const auto& r : checkout.requests())
        if (r.method == "PUT") capturas.push_back(r.target);
    EXPECT_EQ(capturas, std::vector<std::string>{"/orders/ord-991004/capture"});
}

TEST_F(PagamentosCartao, UmaCapturaRecusadaVoltaANotaEmProcessamento)
{
    nota(991004, 3004, 26501, "A", 1, "1000.00", QStringLiteral("7001"));
    base.exec(QStringLiteral("INSERT INTO orbex_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido,"
                             "  operacao, data, vigencia_autorizacao, valor, status)"
                             " VALUES (1, 991004, 'F', localtimestamp, localtimestamp + interval '10 days', 1000, 7)"));
    checkout.setDefaultReply("/orders/ord-991004/capture", ScriptedReply{200, R"({"status":4})"});
    seleciona({991004});
    console->capturarTransacoesCartao();
    EXPECT_EQ(textosLog(), (QStringList{"Integração Vendas Cartão - Atualizando valor da transação ...NFE 3004",
                                        "Erro ao capturar a transação: Transação expirada"}));
    EXPECT_EQ(corDe(QStringLiteral("Erro ao capturar a transação: Transação expirada")), ui::clRed);
    EXPECT_EQ(situacao(991004), "P");
}

// ---- Boletos ----------------------------------------------------------------------------------

class Boletos : public Pagamentos {
protected:
    // A receivable title of the note's outgoing invoice on `conta`.
    void titulo(int id, int nota, int conta, const char* numeroBanco = ".")
    {
        base.exec(QStringLiteral(
                      "INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, valor,"
                      "  data_emissao, data_vencimento, codigo_banco, sequencial_conta_corrente, id_especie_cobranca,"
                      "  numero_titulo, numero_titulo_banco, sequencial_nota_saida)"
                      "  VALUES (%1, 1, 26501, 250.00, now(), now() + interval '30 days', 756, %3, 26502, '%1', '%4', %2);"
                      "INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb,"
                      "  sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida) VALUES (%1, %1, %2, %2);")
                      .arg(id)
                      .arg(nota)
                      .arg(conta)
                      .arg(QString::fromLatin1(numeroBanco)));
    }

    // Opens the shipping list's console and runs `mostrado` while it is shown, on a
    // clean log; the lines it wrote are kept in `linhas` (closing clears the log).
    void abre(const std::function<void(TF_eDoc&)>& mostrado)
    {
        InsereClausulaIn(14, 990001.0);
        F_eDoc = console;
        seam.OnShowModal([this, mostrado](QWidget&) {
            console->RichProgresso->Clear();
            mostrado(*console);
            linhas = textosLog();
            return int(ui::mrOk);
        });
        console->gerenciarRomaneio();
    }

    testsupport::ManagerEdocTeste manager{base};
    QStringList linhas;
};

TEST_F(Boletos, UmaContaSemTipoDeRemessaESM)
{
    nota(991001, 3001, 26501, "A");
    titulo(992001, 991001, 4);
    base.exec(QStringLiteral("UPDATE orbex_fin.conta_corrente SET tipo_remessa = NULL WHERE sequencial_conta_corrente = 4"));
    QString tipo;
    int titulos = -1;
    abre([&tipo, &titulos](TF_eDoc& c) {
        tipo = c.tipoRemessaBoleto();
        titulos = c.Q_ParametrosPlugBoleto.RecordCount();
    });
    EXPECT_EQ(tipo, "SM");
    // The title of the shipping list's note was read through key 9.
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(chave(9), 1);
}

TEST_F(Boletos, NotasCobradasComoDuplicataNaoCriamOFormularioDeBoletos)
{
    base.exec(QStringLiteral("INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (7003, 'DUPLICATA', 'CA')"));
    nota(991001, 3001, 26501, "A", 1, "100.00", QStringLiteral("7003"));
    titulo(992001, 991001, 4);
    abre([](TF_eDoc& c) {
        db::Query& notas = c.selecionarNFe();
        c.gerarBoletosFormulario(notas, opEnviar);
    });
    // No empty line, no form: the step ends before the boleto form.
    EXPECT_TRUE(linhas.isEmpty()) << linhas.join(u'|').toStdString();
    EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
    EXPECT_EQ(chave(7), 0);
    EXPECT_EQ(chave(9), 0);
}

TEST_F(Boletos, AViaDoFormularioGeraOsBoletosDasNotasAutorizadasEEsvaziaAsChaves)
{
    nota(991001, 3001, 26501, "A");
    nota(991002, 3002, 26501, "D");
    titulo(992001, 991001, 4);
    titulo(992002, 991002, 4);
    base.exec(QStringLiteral("UPDATE orbex_fin.conta_corrente SET tipo_remessa = NULL WHERE sequencial_conta_corrente = 4"));
    setAbridorArquivos([](const QString&) { return true; });
    setImpressoraArquivos([](const QString&) { return true; });
    // The homologation check of the boleto settings codes its key with the installation's key.
    qputenv("ORBEX_CHAVE_CODIFICACAO", "chave-de-teste-da-codificacao-com-47-caracteres");
    abre([](TF_eDoc& c) {
        // Both notes ticked, as after a send that authorised one of them.
        c.marcarRomaneio(1);
        db::Query& notas = c.selecionarNFe();
        c.gerarBoletosAposEnvio(notas);
    });
    setAbridorArquivos({});
    setImpressoraArquivos({});
    qunsetenv("ORBEX_CHAVE_CODIFICACAO");
    EXPECT_EQ(linhas, (QStringList{"", "Iniciando geração e envio dos Boletos...", "Geração dos Boletos Concluída..."}))
        << linhas.join(u'|').toStdString() << " / " << seam.Texts().join(u'|').toStdString();
    // Only the authorised note's title got its boleto.
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT string_agg(DISTINCT sequencial_titulo_receber::text, ',') FROM orbex_fin.titulo_receber_boleto"
                                         " WHERE sequencial_titulo_receber IN (992001, 992002)")),
              "992001");
    EXPECT_EQ(chave(7), 0);
    EXPECT_EQ(chave(9), 0);
    EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
}

TEST_F(Boletos, AViaDoServicoNumeraOsTitulosRegistraOsEEsvaziaAsChaves)
{
    FakeHttpServer servico;
    qputenv("ORBEX_PLUGBOLETO_URL", QByteArray::fromStdString(servico.baseUrl()));
    qputenv("ORBEX_PLUGBOLETO_URL_DOWNLOAD", QByteArray::fromStdString(servico.baseUrl()) + "/");
    qputenv("ORBEX_PLUGBOLETO_TOKEN", "0123456789abcdef0123456789abcdef");
    qputenv("ORBEX_PLUGBOLETO_CNPJ", "11222333000181");
    // One registration per title, the boletos issued, one print batch and its PDF.
    for (const char* id : {"PB-1", "PB-2"})
        servico.enqueueReply("/api/v1/boletos/lote",
                             ScriptedReply{200, std::string(R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":")") + id +
                                                    R"(","situacao":"SALVO"}],"_falha":[]}})"});
    servico.setDefaultReply("/api/v1/boletos", ScriptedReply{200, R"({"_dados":[{"idintegracao":"PB","situacao":"EMITIDO"}]})"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote", ScriptedReply{200, R"({"_dados":{"protocolo":"L1"}})"});
    servico.setDefaultReply("/api/v1/boletos/impressao/lote/L1", ScriptedReply{200, "%PDF-1.4 lote", "application/pdf"});
    QStringList impressos;
    setImpressoraArquivos([&impressos](const QString& arquivo) {
        impressos << arquivo;
        return true;
    });
    base.exec(QStringLiteral("UPDATE orbex_fin.conta_corrente SET tipo_remessa = 'PM' WHERE sequencial_conta_corrente = 4"));
    nota(991001, 3001, 26501, "A");
    nota(991002, 3002, 26501, "A");
    titulo(992001, 991001, 4);
    titulo(992002, 991002, 4);
    abre([](TF_eDoc& c) {
        db::Query& notas = c.selecionarNFe();
        c.gerarBoletosAposEnvio(notas);
    });
    // Both titles got their nosso número before being registered in one batch.
    for (int t : {992001, 992002})
        EXPECT_NE(base.scalar(QStringLiteral("SELECT numero_titulo_banco FROM orbex_fin.titulo_receber"
                                             " WHERE sequencial_titulo_receber = %1").arg(t)).toString(),
                  ".");
    setImpressoraArquivos({});
    int registros = 0;
    int lotes = 0;
    for (const auto& r : servico.requests()) {
        registros += r.method == "POST" && r.path == "/api/v1/boletos/lote";
        lotes += r.method == "POST" && r.path == "/api/v1/boletos/impressao/lote";
    }
    EXPECT_EQ(registros, 2);
    // One batch per title to fetch its boleto, and the print's.
    EXPECT_EQ(lotes, 3);
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT string_agg(id_integracao_plugboleto || '/' || tipo_remessa, ',' ORDER BY 1)"
                                         "  FROM orbex_fin.titulo_receber WHERE sequencial_titulo_receber IN (992001, 992002)")),
              "PB-1/PM,PB-2/PM");
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(linhas.value(0), "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...");
    for (int k : {9, 10, 12, 13}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(chave(k), 0);
    }
}

TEST_F(Boletos, NaAbaNFeOsTitulosDaNotaVemPelaChave10)
{
    nota(991001, 3001, 26501, "A");
    nota(991002, 3002, 26501, "A");
    titulo(992001, 991001, 4);
    titulo(992002, 991002, 4);
    base.exec(QStringLiteral("UPDATE orbex_fin.conta_corrente SET tipo_remessa = 'PA' WHERE sequencial_conta_corrente = 4"));
    QString tipo;
    QStringList titulos;
    F_eDoc = console;
    seam.OnShowModal([&](QWidget&) {
        tipo = console->tipoRemessaBoleto();
        db::Query& q = console->Q_ParametrosPlugBoleto;
        for (q.First(); !q.Eof(); q.Next()) titulos << q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString();
        return int(ui::mrOk);
    });
    console->gerenciarNFe(991002);
    EXPECT_EQ(tipo, "PA");
    // Only the titles of the tab's note, through key 10.
    EXPECT_EQ(titulos, QStringList{"992002"});
    EXPECT_EQ(chave(10), 1);
}

// ---- The demo's road ------------------------------------------------------------------------

TEST_F(Boletos, ORomaneioDaDemonstracaoComVendaCartaoEClienteSupplierPay)
{
    FakeHttpServer cielo;
    base.exec(QStringLiteral("UPDATE orbex_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 981")
                  .arg(QString::fromStdString(cielo.baseUrl())));
    cielo.setDefaultReply("/api/public/v2/token",
                          ScriptedReply{200, R"({"access_token":"token-demo","token_type":"Bearer","expires_in":1200})"});
    cielo.setDefaultReply("/api/public/v2/orders/demo-98001/capture", ScriptedReply{200, R"({"status":2})"});
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 98001.0);
    F_eDoc = console;
    seam.OnShowModal([this](QWidget&) {
        console->btnEnvia->click();
        linhas = textosLog();
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();

    EXPECT_EQ(situacao(700051), "A") << linhas.join(u'|').toStdString();
    EXPECT_EQ(situacao(700052), "A");
    EXPECT_EQ(chamadas(), (QStringList{"REVALIDARPREAUTORIZACAO 700052", "ENVIARFATURAMENTO 700052", "SOLICITARBOLETOS 700052"}));
    std::vector<std::string> pedidosCielo;
    for (const auto& r : cielo.requests()) pedidosCielo.push_back(r.method + " " + r.target);
    EXPECT_EQ(pedidosCielo, (std::vector<std::string>{"POST /api/public/v2/token", "PUT /api/public/v2/orders/demo-98001/capture"}));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Integração Vendas Cartão - Transação OK")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Supplier Pay - Faturamento OK")));
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT cartao_situacao FROM orbex_ven.pedido WHERE sequencial_pedido = 98001")), "A");
}

TEST_F(Boletos, OResolveDasNotasDoRomaneioFaturaECapturaAsQueAutoriza)
{
    FakeHttpServer cielo;
    base.exec(QStringLiteral("UPDATE orbex_mat.integracao_api SET url = '%1', token = 'token-demo',"
                             " validade_token = localtimestamp + interval '1 hour' WHERE id_integracao_api = 981;"
                             "UPDATE orbex_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (700051, 700052)")
                  .arg(QString::fromStdString(cielo.baseUrl())));
    cielo.setDefaultReply("/api/public/v2/orders/demo-98001/capture", ScriptedReply{200, R"({"status":2})"});
    for (int id : {700051, 700052}) {
        const QString chaveNota =
            base.scalar(QStringLiteral("SELECT chave_acesso FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id)).toString();
        edocfake::Documento enviada;
        enviada.chave = chaveNota;
        enviada.situacao = QStringLiteral("ENVIADA");
        enviada.cstat = QStringLiteral("103");
        enviada.motivo = QStringLiteral("Lote recebido com sucesso");
        enviada.numero = QString::number(id - 700051 + 1251);
        manager->guardaDocumento(enviada);
        edocfake::Documento autorizada = enviada;
        autorizada.situacao = QStringLiteral("AUTORIZADA");
        autorizada.cstat = QStringLiteral("100");
        autorizada.motivo = QStringLiteral("Autorizado o uso da NF-e");
        autorizada.protocolo = QStringLiteral("15226000009%1").arg(id);
        autorizada.dtAutorizacao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        autorizada.xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
        manager->roteiroResolucao(chaveNota, autorizada);
    }
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 98001.0);
    F_eDoc = console;
    seam.OnShowModal([this](QWidget&) {
        console->btnResolve->click();
        linhas = textosLog();
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();

    EXPECT_EQ(situacao(700051), "A") << linhas.join(u'|').toStdString();
    EXPECT_EQ(situacao(700052), "A");
    // Resolved notes are billed and captured once authorised; the revalidation belongs to a send.
    EXPECT_EQ(chamadas(), (QStringList{"ENVIARFATURAMENTO 700052", "SOLICITARBOLETOS 700052"}));
    std::vector<std::string> pedidosCielo;
    for (const auto& r : cielo.requests()) pedidosCielo.push_back(r.method + " " + r.target);
    EXPECT_EQ(pedidosCielo, std::vector<std::string>{"PUT /api/public/v2/orders/demo-98001/capture"});
}

}  // namespace
