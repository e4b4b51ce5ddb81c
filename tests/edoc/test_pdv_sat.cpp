// The CF-e SAT of a coupon as a point-of-sale caller plays it: the console set up for
// the point of sale, whose SAT instance is a second stand-in manager with its own
// delimiter and the replies each test scripts; the TX2 text compared with the text
// worked out by hand, the coupon rows and the tape checked.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/edoc/pdv/U_SAT.h"
#include "tests/edoc/CuponsPdv.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

const char* const kChaveCFe = "35261211111111111111590009000012340000011234";

// The ordinal signs º and ª become a full stop, so "nº" gives "n.". Ç, Ã and ã keep their letter
// case, while Ë and Ü come out as lower-case e and u.
TEST(PdvSatTexto, ReplaceCaracteres) {
    const struct {
        const char* de;
        const char* para;
    } casos[] = {{"AÇÃO", "ACAO"}, {"nº", "n."}, {"1ª via", "1. via"}, {"Ëx Ü", "ex u"}, {"São José", "Sao Jose"},
                 {"sem acento", "sem acento"}};
    for (const auto& c : casos)
        EXPECT_EQ(edoc::pdv::ReplaceCaracteres(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
}

class PdvSat : public ::testing::Test {
protected:
    void SetUp() override {
        cuponspdv::insereCupons(base);
        // The version is stored with blanks around it on purpose: the TX2 text below expects a
        // plain 0.07, so it has to be trimmed on the way.
        base.exec(QStringLiteral(
            "update orbex_pdv.pdv set sat_serie = 900001234, sat_versao = ' 0.07 ',"
            " sat_sign_ac = 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT' where sequencial_pdv = 7;"
            "update orbex_pdv.parametros set cnpj_software_house = '16716114000172', sat_id_modelo_documento = 59"));
        sat = std::make_unique<testsupport::ManagerEdocTeste>(base, testsupport::ManagerEdocTeste::SAT{7},
                                                              QStringLiteral(";"));
        console = ui::Create<TF_eDoc>(nullptr);
        console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
        fita = std::make_unique<ui::TRichEdit>(nullptr, QStringLiteral("mmFita"));
    }
    void TearDown() override {
        if (console != nullptr) console->Free();
        F_eDoc = nullptr;
        LiberaGlobalLibrary();
    }
    void responde(const char* caminho, const QString& corpo) {
        (*sat)->enfileiraResposta(std::string("/ManagerAPIWeb/nfce/") + caminho, {200, corpo.toStdString()});
    }
    // The SAT's replies of an issued CF-e: the send, the consult, the print.
    void emite() {
        // The second field is the access key and the third the status; 06000 is the one taken as
        // issued.
        responde("envia", QStringLiteral("000123;%1;06000;Emitido com sucesso").arg(QLatin1String(kChaveCFe)));
        responde("consultaoffline",
                 QStringLiteral("%1;x;06000;y;2026-12-18;10:30:15;000042;a;b;Emitido com sucesso").arg(QLatin1String(kChaveCFe)));
        responde("imprime", QStringLiteral("OK"));
    }
    // The cast to text lets numbers and timestamps be compared as strings. A null column reads as
    // empty text.
    QString cupom(const char* coluna) {
        return base.scalar(QStringLiteral("select %1::text from orbex_pdv.cupom where id_cupom = 10").arg(QLatin1String(coluna)))
            .toString();
    }
    // Tape lines carry leading spaces, so each is trimmed and then compared whole. The text passed
    // in must be trimmed as well, or it can never match.
    bool naFita(const QString& texto) const {
        for (const auto& l : fita->Lines())
            if (l.text.trimmed() == texto) return true;
        return false;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    std::unique_ptr<testsupport::ManagerEdocTeste> sat;
    TF_eDoc* console = nullptr;
    std::unique_ptr<ui::TRichEdit> fita;
};

// The amounts can be worked through: 1.25 kg at 59.90 is 74.875, rounded to 74.88, and two units
// at 18.50 less 2.00 are 35.00, together 109.88. The payments sum to 115.38, so 5.50 of the cash
// is change. The tax total 24.25 is 20.15 plus 4.10.
TEST_F(PdvSat, EnvioComOTextoDoSatEAConsulta) {
    emite();
    const edoc::TRetornoManager r = console->EnviarCFeSAT(10, fita.get(), edoc::TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(r.situacao, "A");
    const auto envios = sat->pedidosA("/ManagerAPIWeb/nfce/envia");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_TRUE(envios[0].textoInteiro);
    QStringList linhas;
    // A null value marks a bare command such as INCLUIR, while an empty one keeps its equals sign,
    // as in CNPJ_E02=. Treating the two alike would spoil the comparison.
    for (const auto& [nome, valor] : envios[0].campos) linhas << (valor.isNull() ? nome : nome + u'=' + valor);
    // Homologation: the test numbers of the emitter and the software house; the card
    // sale cancelled at the terminal left out, the cash with its change last.
    EXPECT_EQ(linhas.join(u'\n'), QStringLiteral(R"(Formato=tx2
IdIntegracao=10
INCLUIR
versaoDadosEnt_A03=0.07
CNPJ_B11=22222222222222
signAC_B12=SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT
numeroCaixa_B14=007
CNPJ_C02=11111111111111
IE_C12=111111111111
IM_C13=
cRegTribISSQN_C15=
indRatISSQN_C16=N
CNPJ_E02=
vCFeLei12741_W22=24.25
INCLUIRITEM
nItem_H02=1
cProd_I02=9901
xProd_I04=PICANHA BOVINA KG
NCM_I05=02013000
CFOP_I06=5102
uCom_I07=KG
qCom_I08=1.2500
vUnCom_I09=59.90
indRegra_I11=A
VITEM12741_M02=20.15
Orig_N06=0
CST_N07=00
pICMS_N08=17.00
CST_Q07=01
vBC_Q08=74.88
pPIS_Q09=0.0165
CST_S07=01
vBC_S08=74.88
pCOFINS_S09=0.0760
SALVARITEM
INCLUIRITEM
nItem_H02=2
cProd_I02=9902
xProd_I04=CARVAO VEGETAL 5KG
NCM_I05=99
CEST_I05C=0299900
CFOP_I06=5405
uCom_I07=UN
qCom_I08=2.0000
vUnCom_I09=18.50
indRegra_I11=A
vDesc_I12=2.00
VITEM12741_M02=4.10
Orig_N06=0
CST_N07=60
CST_Q07=04
CST_S07=04
SALVARITEM
INCLUIRPARTE=PAGAMENTO
cMP_WA03=03
vMP_WA04=30.00
SALVARPARTE=PAGAMENTO
INCLUIRPARTE=PAGAMENTO
cMP_WA03=04
vMP_WA04=20.00
SALVARPARTE=PAGAMENTO
INCLUIRPARTE=PAGAMENTO
cMP_WA03=01
vMP_WA04=65.38
SALVARPARTE=PAGAMENTO
Impressora=Balcão
SALVAR)"));
    // The row keeps the very text that was sent, its lines joined by CR LF.
    EXPECT_EQ(cupom("txt2"), linhas.join(QStringLiteral("\r\n")));
    EXPECT_EQ(cupom("situacao"), "A");
    EXPECT_EQ(cupom("chave_acesso"), kChaveCFe);
    // Number and date come from the consult's reply, not the send's: 000042 loses its zeros, and
    // the separate date and time fields are joined into one timestamp. The series is the SAT's
    // serial number from the point of sale's row.
    EXPECT_EQ(cupom("numero_documento"), "42");
    EXPECT_EQ(cupom("serie_nfe"), "900001234");
    EXPECT_EQ(cupom("data_autorizacao"), "2026-12-18 10:30:15");
    EXPECT_TRUE(naFita(QStringLiteral("Autorizado o uso da CFe")));
    // Printed on the point's printer through the SAT instance.
    const auto impressoes = sat->pedidosA("/ManagerAPIWeb/nfce/imprime");
    ASSERT_EQ(impressoes.size(), 1u);
    // The printer's name travels as percent-encoded UTF-8, where ã takes two bytes, and one copy
    // is asked for.
    EXPECT_TRUE(QString::fromStdString(impressoes[0].alvo).contains(QStringLiteral("&Impressora=Balc%C3%A3o&quantidade=1")));
}

TEST_F(PdvSat, FalhasDoEnvioNaFita) {
    // The three failures are worded differently. A refused status quotes the whole reply, a
    // manager exception gives only its last field, and a reply without the SAT's own delimiter,
    // the semicolon, is reported as a delimiter mismatch.
    const struct {
        const char* caso;
        QString resposta;
        const char* mensagem;
    } casos[] = {
        {"status de recusa", QStringLiteral("000123;;06001;Código de ativação inválido"),
         "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rProblema ao Enviar CFe ao SAT: "
         "000123;;06001;Código de ativação inválido"},
        {"exceção do manager", QStringLiteral("EXCEPTION;EspdManSATException;SAT desconectado"),
         "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r SAT desconectado"},
        {"outro delimitador", QStringLiteral("000123|x|06000|ok"),
         "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rO Delimitador de arquivo, para "
         "documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por "
         "favor verifique."},
    };
    for (const auto& c : casos) {
        responde("envia", c.resposta);
        // Emptied for each case, so a message left by the one before cannot satisfy the check.
        fita->Clear();
        const edoc::TRetornoManager r = console->EnviarCFeSAT(10, fita.get(), edoc::TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.mensagem)) << c.caso;
        EXPECT_TRUE(naFita(QString::fromUtf8(c.mensagem).trimmed())) << c.caso;
        // A failed send leaves the coupon pending, which is also what lets the next case send the
        // same coupon again.
        EXPECT_EQ(cupom("situacao"), "P") << c.caso;
    }
}

TEST_F(PdvSat, ParametrosExigidosNaOrdem) {
    // Both settings are missing, yet the message names the version, so the version is checked
    // before the signature.
    base.exec(QStringLiteral("update orbex_pdv.pdv set sat_sign_ac = null, sat_versao = null where sequencial_pdv = 7"));
    try {
        TSAT s(10, TTipoConexao::tcDBE);
        ADD_FAILURE() << "aceitou o SAT sem versão";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "A versão do SAT utilizado não está parametrizada.");
    }
    // The settings are made complete again, so the next refusal can only come from the buyer's
    // data.
    base.exec(QStringLiteral("update orbex_pdv.pdv set sat_sign_ac = 'X', sat_versao = '0.07' where sequencial_pdv = 7"));
    // A buyer who is not the final consumer needs an address.
    base.exec(QStringLiteral("update orbex_pdv.cupom set cpf = '44555666000177', codigo_cliente = 990010 where id_cupom = 10;"
                             "update orbex_fin.cliente set bairro = null where codigo_cliente = 990010"));
    try {
        TSAT s(10, TTipoConexao::tcDBE);
        ADD_FAILURE() << "aceitou o cliente sem bairro";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no "
                               "cadastro do cliente.");
    }
    base.exec(QStringLiteral("update orbex_pdv.pdv set sat_porta = null where sequencial_pdv = 7"));
    // The constructor with one number is used here, not the one for a coupon and connection. It
    // throws once the port is null, and the global SAT pointer must then stay null.
    EXPECT_THROW(TSAT(7.0), std::runtime_error);
    EXPECT_EQ(F_SAT, nullptr);
}

TEST_F(PdvSat, ReenvioDeCupomQueOSatNaoConheceEnviaDeNovo) {
    base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = 'P' where id_cupom = 10"));
    // Queued before emite() because it must answer the first consult. The path is then: not found,
    // send, consult again with the reply from emite(), print.
    responde("consultaoffline", QStringLiteral("Nenhum registro foi encontrado"));
    emite();
    EXPECT_TRUE(console->ReenviarCFe(10, fita.get(), edoc::TFormaEmissao{}, QStringLiteral("caixa7"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(sat->pedidosA("/ManagerAPIWeb/nfce/envia").size(), 1u);
    EXPECT_EQ(cupom("situacao"), "A");
    // A coupon the SAT shows authorised is only brought in line.
    responde("consultaoffline",
             QStringLiteral("%1;x;06000;y;2026-12-18;10:30:15;000042;a;b;ok").arg(QLatin1String(kChaveCFe)));
    fita->Clear();
    EXPECT_TRUE(console->ReenviarCFe(10, fita.get(), edoc::TFormaEmissao{}, QStringLiteral("caixa7"), TTipoEnvioNFCe::TeCFE));
    // The count covers the whole test, so still 1 means that the second resend sent nothing.
    EXPECT_EQ(sat->pedidosA("/ManagerAPIWeb/nfce/envia").size(), 1u);
    EXPECT_TRUE(naFita(QStringLiteral("Atualização realizada!")));
}

TEST_F(PdvSat, CancelamentoConfirmadoOuDesfeito) {
    base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = 'A', chave_acesso = '%1' where id_cupom = 10")
                  .arg(QLatin1String(kChaveCFe)));
    // The second field is the status: 07001 here is a refusal, 07000 further down a confirmed
    // cancellation.
    responde("cancela", QStringLiteral("000125;07001;Cupom fora do prazo de cancelamento"));
    console->CancelarCFe(10, QLatin1String(kChaveCFe), QStringLiteral("Cliente desistiu"), fita.get(), QStringLiteral("caixa7"),
                         TTipoEnvioNFCe::TeCFE);
    // After the refusal the coupon is authorised again and no cancelling user is left on it.
    EXPECT_EQ(cupom("situacao"), "A");
    EXPECT_EQ(cupom("cancelamento_user"), "");
    // The carriage return is part of the tape line's text, so the message is found as one line and
    // not two.
    EXPECT_TRUE(naFita(QStringLiteral("Problema ao Cancelar CFe pelo SAT. \r07001: Cupom fora do prazo de cancelamento")));

    responde("cancela", QStringLiteral("000124;07000;Cupom cancelado com sucesso"));
    fita->Clear();
    console->CancelarCFe(10, QLatin1String(kChaveCFe), QStringLiteral("Cliente desistiu"), fita.get(), QStringLiteral("caixa7"),
                         TTipoEnvioNFCe::TeCFE);
    const auto pedidos = sat->pedidosA("/ManagerAPIWeb/nfce/cancela");
    // Both attempts reached the SAT; the size is asserted first because the second request is read
    // by index.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[1].campo(QStringLiteral("chavenota")), kChaveCFe);
    EXPECT_EQ(cupom("situacao"), "C");
    EXPECT_EQ(cupom("cancelamento_user"), "caixa7");
    EXPECT_TRUE(naFita(QStringLiteral("Evento Registrado e Vinculado a CFe!")));
    // Neither the refused nor the confirmed cancellation may leave a transaction open on the
    // point-of-sale connection.
    EXPECT_FALSE(Global_Library->DBXConnection.InTransaction());
}

}  // namespace
