// The coupon's TX2 document as a point-of-sale caller builds it: the console set up for
// the company's point of sale, gerarTX2NFCe over coupons of the test's own on a clone
// of the demo plant, the text compared line for line with texts worked out by hand.
//
//   golden        an NFC-e of layout 4 (homologation, final consumer, card, cash and a
//                 typed debit, a cancelled terminal sale left out, printer, e-mail), an
//                 NF-e of the coupon under 4.00 and under 3.10 (change after "SALVAR")
//   intermediary  the indicator, the YB part and the YA CNPJ by the technical note's
//                 versions in force (table)
//   payments      the means 16 to 19 before the note's date stop the text

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "tests/edoc/CuponsPdv.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

using cuponspdv::kChaveNFCe;
using cuponspdv::kChaveNFe;

class PdvDocumento : public ::testing::Test {
protected:
    void SetUp() override {
        cuponspdv::insereCupons(base);
        console = ui::Create<TF_eDoc>(nullptr);
        console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
        console->lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    }
    void TearDown() override {
        if (console != nullptr) console->Free();
        F_eDoc = nullptr;
        LiberaGlobalLibrary();
    }

    QStringList documento(double id, TTipoEnvioNFCe tipo) {
        TNFCe nfce;
        nfce.id_NFCe = id;
        nfce.TipoEnvio = tipo;
        console->gerarTX2NFCe(nfce, nullptr);
        return nfce.NFCe;
    }
    // The emission date as the database writes it for dhEmi (its time zone's offset).
    QString dhEmi(const char* data) {
        return base.scalar(QStringLiteral("select orbex_pdv.format_date_nfce(timestamp '%1')").arg(QLatin1String(data)))
            .toString();
    }
    void reabrirParametros() { console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV); }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_eDoc* console = nullptr;
};

// The lines common to the issuer of every coupon of the company.
const char* const kEmitente = R"(PROCEMI_B26=0
VERPROC_B27=0
CNPJ_C02=11222333000181
XNOME_C03=Frigorífico Modelo Ltda
XFANT_C04=Frigorífico Modelo
XLGR_C06=Avenida Duque de Caxias
NRO_C07=1500
XBAIRRO_C09=Vila Alta
CMUN_C10=5002704
XMUN_C11=Campo Grande
UF_C12=MS
CEP_C13=79000000
CPAIS_C14=1058
XPAIS_C15=BRASIL
FONE_C16=06733456000
IE_C17=283456789
CRT_C21=3)";

const char* const kResponsavel = R"(CNPJ_ZD02=99888777000166
XCONTATO_ZD04=Suporte PDV
EMAIL_ZD05=suporte@pdv.com.br
FONE_ZD06=6733001122)";

TEST_F(PdvDocumento, NFCeDeLayout4EmHomologacao) {
    const QString esperado = QStringLiteral("INCLUIR\nID_A03=NFCE") + QString::fromLatin1(kChaveNFCe) +
                             QStringLiteral(R"(
VERSAO_A02=4.00
CUF_B02=50
CNF_B03=12345678
NATOP_B04=5102 VENDA DE MERCADORIA
MOD_B06=65
SERIE_B07=1
NNF_B08=501
DHEMI_B09=)") + dhEmi("2026-12-18 10:30:00") +
                             QStringLiteral(R"(
TPNF_B11=1
IDDEST_B11A=1
CMUNFG_B12=5002704
TPIMP_B21=4
TPEMIS_B22=1
CDV_B23=0
TPAMB_B24=2
FINNFE_B25=1
INDFINAL_B25A=1
INDPRES_B25B=1
)") + QString::fromUtf8(kEmitente) +
                             QStringLiteral(R"(
INDIEDEST_E16A=9
INFCPL_Z03=Volte sempre
VICMSDESON_W04A=0.00
VFCP_W04H=0.00
)") + QString::fromUtf8(kResponsavel) +
                             QStringLiteral(R"(
VBC_W03=74.88
VICMS_W04=12.73
VBCST_W05=0.00
VST_W06=0.00
VFCPST_W06A=0.00
VFCPSTRET_W06B=0.00
VPROD_W07=111.88
VII_W11=0.00
VIPI_W12=0.00
VIPIDEVOL_W12A=0.00
VPIS_W13=1.24
VCOFINS_W14=5.69
VOUTRO_W15=0.00
VDESC_W10=2.00
VNF_W16=109.88
vTotTrib_W16a=24.25
vICMSDeson_W04a=0.00
VFCP_W04H=0.00
VFRETE_W08=0.00
VSEG_W09=0.00
MODFRETE_X02=9
INCLUIRITEM
NITEM_H02=1
CEAN_I03=7891234567895
CPROD_I02=9901
XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL
NCM_I05=02013000
CFOP_I08=5102
UCOM_I09=KG
UTRIB_I13=KG
QCOM_I10=1.2500
QTRIB_I14=1.2500
VUNCOM_I10A=59.90
VUNTRIB_I14A=59.90
VPROD_I11=74.88
cEANTrib_I12=7891234567895
ORIG_N11=0
CST_N12=00
MODBC_N13=0
VBC_N15=74.88
PICMS_N16=17.00
VICMS_N17=12.73
CST_Q06=01
VBC_Q07=74.88
PPIS_Q08=1.65
VPIS_Q09=1.24
CST_S06=01
VBC_S07=74.88
PCOFINS_S08=7.60
VCOFINS_S11=5.69
INDTOT_I17B=1
vTotTrib_M02=20.15
SALVARITEM
INCLUIRITEM
NITEM_H02=2
CPROD_I02=9902
XPROD_I04=CARVAO VEGETAL 5KG
NCM_I05=99
CEST_I05c=0299900
CFOP_I08=5405
UCOM_I09=UN
UTRIB_I13=UN
QCOM_I10=2.0000
QTRIB_I14=2.0000
VUNCOM_I10A=18.50
VUNTRIB_I14A=18.50
VPROD_I11=37.00
ORIG_N11=0
CST_N12=60
CST_Q06=04
CST_S06=04
VDESC_I17=2.00
INDTOT_I17B=1
vTotTrib_M02=4.10
SALVARITEM
INCLUIRPARTE=YA
tPag_YA02=03
xPag_YA02a=Cartão de Crédito
vPag_YA03=30.00
tpIntegra_YA04a=1
CNPJ_YA05=01027058000191
tBand_YA06=01
cAut_YA07=A12345
SALVARPARTE=YA
INCLUIRPARTE=YA
tPag_YA02=01
xPag_YA02a=Dinheiro
vPag_YA03=65.38
vTroco_YA09=5.50
SALVARPARTE=YA
INCLUIRPARTE=YA
tPag_YA02=04
xPag_YA02a=Cartão de Débito
vPag_YA03=20.00
tpIntegra_YA04a=2
SALVARPARTE=YA
Impressora=Balcão
EmailDestinatario=cliente@exemplo.com.br
Assunto= Você recebeu uma NFC-e!
Texto=Segue em anexo o XML e o PDF da NFC-e
AnexaPDF=1
SALVAR)");
    EXPECT_EQ(documento(10, TTipoEnvioNFCe::teNFCE).join(u'\n'), esperado);
}

// The NF-e of a coupon in production for a client; under 3.10 the same coupon has the
// indicator of payment, the version-3 items, no FCP totals, no payment parts and the
// change after "SALVAR".
TEST_F(PdvDocumento, NFeDoCupomNosLayouts400E310) {
    base.exec(QStringLiteral("update orbex_pdv.parametros set identificacao_ambiente_nfce = 1"));
    reabrirParametros();
    // v4: the version-4 items, the FCP totals and the payment parts; v310: the payment
    // indicator and the change after "SALVAR".
    const auto texto = [&](bool v4) {
        const auto se = [](bool sim, const QString& linhas) { return sim ? linhas : QString(); };
        const char* versao = v4 ? "4.00" : "3.10";
        return QStringLiteral("INCLUIR\nID_A03=NFE") + QString::fromLatin1(kChaveNFe) + QStringLiteral("\nVERSAO_A02=") +
               QLatin1String(versao) + QStringLiteral("\nCUF_B02=50\nCNF_B03=11\nNATOP_B04=5102 VENDA DE MERCADORIA\n") +
               se(!v4, QStringLiteral("INDPAG_B05=0\n")) + QStringLiteral("MOD_B06=55\nSERIE_B07=2\nNNF_B08=7001\nDHEMI_B09=") +
               dhEmi("2026-12-18 11:00:00") + QStringLiteral(R"(
TPNF_B11=1
IDDEST_B11A=1
CMUNFG_B12=5002704
TPIMP_B21=1
TPEMIS_B22=1
CDV_B23=4
TPAMB_B24=1
FINNFE_B25=1
INDFINAL_B25A=1
INDPRES_B25B=1
)") + QString::fromUtf8(kEmitente) +
               QStringLiteral(R"(
CNPJ_E02=44555666000177
XNOME_E04=Mercado Bom Preço Ltda
XLGR_E06=Rua 14 de Julho
NRO_E07=S/N
XBAIRRO_E09=Centro
CMUN_E10=5002704
XMUN_E11=Campo Grande
UF_E12=MS
CEP_E13=79000000
CPAIS_E14=1058
XPAIS_E15=BRASIL
FONE_E16=06733211234
IE_E17=281112223
INDIEDEST_E16A=1
VFCP_W04H=0.00
)") + QString::fromUtf8(kResponsavel) +
               QStringLiteral(R"(
VBC_W03=40.00
VICMS_W04=6.80
VBCST_W05=0.00
VST_W06=0.00
)") + se(v4, QStringLiteral("VFCPST_W06A=0.00\nVFCPSTRET_W06B=0.00\n")) +
               QStringLiteral("VPROD_W07=40.00\nVII_W11=0.00\nVIPI_W12=2.00\n") +
               se(v4, QStringLiteral("VIPIDEVOL_W12A=0.00\n")) +
               QStringLiteral(R"(VPIS_W13=0.66
VCOFINS_W14=3.04
VOUTRO_W15=0.00
VDESC_W10=0.00
VNF_W16=42.00
vTotTrib_W16a=9.10
vICMSDeson_W04a=0.00
)") + se(v4, QStringLiteral("VFCP_W04H=0.00\n")) +
               QStringLiteral(R"(VFRETE_W08=0.00
VSEG_W09=0.00
MODFRETE_X02=9
INCLUIRITEM
NITEM_H02=1
CEAN_I03=)") + se(v4, QStringLiteral("7891234567895")) +
               QStringLiteral(R"(
CPROD_I02=9901
XPROD_I04=PICANHA BOVINA KG
NCM_I05=02013000
CFOP_I08=5102
UCOM_I09=KG
UTRIB_I13=KG
QCOM_I10=1.0000
QTRIB_I14=1.0000
VUNCOM_I10A=40.00
VUNTRIB_I14A=40.00
VPROD_I11=40.00
)") + se(v4, QStringLiteral("cEANTrib_I12=7891234567895\n")) +
               QStringLiteral(R"(ORIG_N11=0
CST_N12=00
MODBC_N13=0
VBC_N15=40.00
PICMS_N16=17.00
VICMS_N17=6.80
CENQ_O06=999
CST_O09=50
vBC_O10=40.00
pIPI_O13=5.00
vIPI_O14=2.00
CST_Q06=01
VBC_Q07=40.00
PPIS_Q08=1.65
VPIS_Q09=0.66
CST_S06=01
VBC_S07=40.00
PCOFINS_S08=7.60
VCOFINS_S11=3.04
INDTOT_I17B=1
vTotTrib_M02=9.10
SALVARITEM
)") + se(v4, QStringLiteral("INCLUIRPARTE=YA\ntPag_YA02=01\nxPag_YA02a=Dinheiro\nvPag_YA03=42.00\n"
                                     "vTroco_YA09=0.00\nSALVARPARTE=YA\n")) +
               QStringLiteral(R"(EmailDestinatario=compras@bompreco.com.br
Assunto= Você recebeu uma NF-e!
Texto=Segue em anexo o XML e o PDF da NF-e
AnexaPDF=1
SALVAR)") + se(!v4, QStringLiteral("\nValorTroco=3.00"));
    };
    EXPECT_EQ(documento(11, TTipoEnvioNFCe::TeNFE).join(u'\n'), texto(true));

    base.exec(QStringLiteral("update orbex_pdv.parametros set versao_xml = '3.10'"));
    base.exec(QStringLiteral("update orbex_pdv.cupom set valor_troco = 3 where id_cupom = 11"));
    reabrirParametros();
    EXPECT_EQ(documento(11, TTipoEnvioNFCe::TeNFE).join(u'\n'), texto(false));
}

// The intermediary by the versions of technical note 2020.006 in force (dates in the
// past are in force; a version without a date never is). The card receipt's CNPJ is
// the operator's unless the intermediary's is sent.
TEST_F(PdvDocumento, IntermediadorPelaNotaTecnicaVigente) {
    base.exec(QStringLiteral(
        "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador,"
        " cnpj_intermediador, identificacao_perfil) values (9901, 'Vendas do marketplace', 1, '33444555000199',"
        " 'LOJA-FRIGO'), (9902, 'Balcão', 0, '33444555000199', 'LOJA-FRIGO')"));
    const struct {
        const char* caso;
        const char* versoes;  // versions of the note scheduled in the past
        int categoria;
        QStringList esperado;
    } casos[] = {
        {"nenhuma versão vigente", "", 9901,
         {"CNPJ_YA05=01027058000191"}},
        {"1.00 e 1.10 vigentes", "1.00,1.10", 9901,
         {"indIntermed_b25c=1", "CNPJ_YA05=33444555000199", "CNPJ_YA05=33444555000199", "CNPJ_YA05=33444555000199",
          "INCLUIRPARTE=YB", "CNPJ_YB02=33444555000199", "idCadIntTran_YB03=LOJA-FRIGO", "SALVARPARTE=YB"}},
        // Presence 1 needs version 1.10: no indicator, so no intermediary.
        {"só a 1.00 vigente", "1.00", 9901, {"CNPJ_YA05=01027058000191"}},
        // The indicator of the header goes when version 1.0 is not in force.
        {"só a 1.10 vigente", "1.10", 9901, {"CNPJ_YA05=01027058000191"}},
        {"categoria sem intermediador", "1.00,1.10", 9902, {"indIntermed_b25c=0", "CNPJ_YA05=01027058000191"}},
    };
    for (const auto& c : casos) {
        base.exec(QStringLiteral("delete from orbex_pdv.nota_tecnica_vigencia"));
        for (const QString& versao : QString::fromLatin1(c.versoes).split(u',', Qt::SkipEmptyParts))
            base.exec(QStringLiteral("insert into orbex_pdv.nota_tecnica_vigencia values ('2020.006', %1, 1, '65', 'H',"
                                     " timestamp '2023-04-03 00:00:00')")
                          .arg(versao));
        base.exec(QStringLiteral("update orbex_pdv.cupom set sequencial_categoria_pedido = %1 where id_cupom = 10")
                      .arg(c.categoria));
        QStringList intermediario;
        for (const QString& l : documento(10, TTipoEnvioNFCe::teNFCE))
            if (l.startsWith(QStringLiteral("indIntermed"), Qt::CaseInsensitive) || l.startsWith(u"CNPJ_YA05") ||
                l.contains(u"YB"))
                intermediario << l;
        EXPECT_EQ(intermediario, c.esperado) << c.caso;
    }
}

TEST_F(PdvDocumento, MeiosDePagamentoNovosAntesDaDataDaNota) {
    base.exec(QStringLiteral("update orbex_pdv.cupom_recebimento set sequencial_forma_pagamento = 16"
                             " where id_cupom_recebimento = 3"));
    base.exec(QStringLiteral("insert into orbex_pdv.nota_tecnica_vigencia values ('2020.006', 1.00, 1, '65', 'H',"
                             " timestamp '2027-03-01 00:00:00')"));
    console->relogioEstacao = [] { return QDateTime(QDate(2026, 12, 18), QTime(9, 0)); };
    TNFCe nfce;
    nfce.id_NFCe = 10;
    EXPECT_THROW(console->gerarTX2NFCe(nfce, nullptr), db::EAbort);
    EXPECT_TRUE(nfce.NFCe.isEmpty());
    ASSERT_FALSE(console->RichProgresso->Lines().empty());
    const auto& linha = console->RichProgresso->Lines().back();
    EXPECT_EQ(linha.text, QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos"
                                         " a partir do dia 01/03/2027 para o ambiente de Homologação."));
    EXPECT_EQ(linha.color, ui::clRed);
    // From the note's date on the mean is sent.
    console->relogioEstacao = [] { return QDateTime(QDate(2027, 3, 1), QTime(0, 0)); };
    TNFCe depois;
    depois.id_NFCe = 10;
    console->gerarTX2NFCe(depois, nullptr);
    EXPECT_TRUE(depois.NFCe.contains(QStringLiteral("tPag_YA02=16")));
}

}  // namespace
