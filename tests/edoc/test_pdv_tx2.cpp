// The coupon's TX2 document and batch: the card brands of the payment rows (in C++ and
// as the coupon queries' SQL), the batch lines with the offline-contingency rule, the
// e-mail lines, and the console's batch numbers, e-mail rows and stored text on the
// point-of-sale connection of a clone of the demo plant.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "tests/edoc/CuponsPdv.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// Both implementations of the brand lookup are run over this one table, the C++ function and the
// SQL expression, so a row added here tests the two together. The brand is searched inside the
// text whatever its case: "REDE MASTERCARD" gives 02. HIPERCARD must give 07 although it also
// holds "Hiper", which is 17. A text without a known brand, or an empty one, falls to 99.
const struct {
    const char* descricao;
    const char* codigo;
} kBandeiras[] = {
    {"Visa Crédito", "01"},           {"REDE MASTERCARD", "02"},        {"American Express", "03"},
    {"AMERICAN - EXPRESS", "03"},     {"sorocred", "04"},               {"Diners Club Intl", "05"},
    {"ALELO REFEIÇÃO", "10"},         {"ELO DÉBITO", "06"},             {"HIPERCARD", "07"},
    {"Hiper", "17"},                  {"AURA", "08"},                   {"CABAL", "09"},
    {"BANES CARD", "11"},             {"CALCARD", "12"},                {"CREDZ", "13"},
    {"DISCOVER", "14"},               {"GOODCARD", "15"},               {"GREENCARD", "16"},
    {"JCB", "18"},                    {"MAIS!", "19"},                  {"MAXVAN", "20"},
    {"POLICARD", "21"},               {"REDECOMPRAS", "22"},            {"SODEXO", "23"},
    {"VALECARD", "24"},               {"VEROCHEQUE", "25"},             {"VR BENEFÍCIOS", "26"},
    {"TICKET", "27"},                 {"Banricompras", "99"},           {"", "99"},
    // The first pattern the description holds wins: VISA before ELO, ALELO before ELO.
    {"VISA ELECTRON", "01"},          {"CARTÃO ALELO ELO", "10"},
};

TEST(PdvTX2Texto, BandeirasDeCartao) {
    for (const auto& b : kBandeiras)
        EXPECT_EQ(edoc::pdv::bandeiraCartao(QString::fromUtf8(b.descricao)), QString::fromLatin1(b.codigo))
            << b.descricao;
}

TEST(PdvTX2Texto, LoteComARegraDoModoIgnorado) {
    // The emission type stands at index 34 of the access key, counted from zero, right after 34
    // characters of state, month, CNPJ, model, series and number. The value 9 there marks an
    // invoice issued in offline contingency.
    const QString offline = QStringLiteral("5026120123456700012365001000000123") + QStringLiteral("9") +
                            QStringLiteral("12345678");
    // Replacing works in place, so it runs on a copy and the offline key stays as it was for the
    // checks below.
    const QString normal = QString(offline).replace(34, 1, QStringLiteral("1"));
    using edoc::pdv::ignorarModoNFCe;
    // The answer is true when three things meet: the type is NFC-e, the key carries 9, and the
    // mode passed as third argument is not 9. The calls after this one break one of these
    // conditions or more.
    EXPECT_TRUE(ignorarModoNFCe(TTipoEnvioNFCe::teNFCE, offline, 1));
    EXPECT_FALSE(ignorarModoNFCe(TTipoEnvioNFCe::teNFCE, offline, 9));
    EXPECT_FALSE(ignorarModoNFCe(TTipoEnvioNFCe::teNFCE, normal, 9));
    // An empty key has no character at index 34 and must answer false.
    EXPECT_FALSE(ignorarModoNFCe(TTipoEnvioNFCe::teNFCE, {}, 1));
    EXPECT_FALSE(ignorarModoNFCe(TTipoEnvioNFCe::TeNFE, offline, 1));

    // The order of the lines is part of the result: format, batch number, the document's own
    // lines, then the flag at the very end.
    EXPECT_EQ(edoc::pdv::loteCupom(41, {"INCLUIR", "SALVAR"}, true),
              (QStringList{"Formato=tx2", "NumLote=41", "INCLUIR", "SALVAR", "ignorarmodo=true"}));
    // A large number must come out in plain digits. Batch numbers are doubles in the console, and
    // Qt's default text for the double 1200000 would be 1.2e+06.
    EXPECT_EQ(edoc::pdv::loteCupom(1200000, {"INCLUIR", "SALVAR"}, false),
              (QStringList{"Formato=tx2", "NumLote=1200000", "INCLUIR", "SALVAR"}));
}

TEST(PdvTX2Texto, LinhasDeEmail) {
    // An address that is empty or made of blanks yields no lines at all, not even the subject.
    EXPECT_TRUE(edoc::pdv::linhasEmailCupom({}, TTipoEnvioNFCe::teNFCE).isEmpty());
    EXPECT_TRUE(edoc::pdv::linhasEmailCupom(QStringLiteral("   "), TTipoEnvioNFCe::TeNFE).isEmpty());
    // Blanks count only in the test for an empty address: the leading one here is kept in the
    // line. The type picks the document's name in subject and text.
    EXPECT_EQ(edoc::pdv::linhasEmailCupom(QStringLiteral(" cliente@exemplo.com.br"), TTipoEnvioNFCe::teNFCE),
              (QStringList{"EmailDestinatario= cliente@exemplo.com.br", "Assunto= Você recebeu uma NFC-e!",
                           "Texto=Segue em anexo o XML e o PDF da NFC-e", "AnexaPDF=1"}));
    EXPECT_EQ(edoc::pdv::linhasEmailCupom(QStringLiteral("compras@exemplo.com.br"), TTipoEnvioNFCe::TeNFE),
              (QStringList{"EmailDestinatario=compras@exemplo.com.br", "Assunto= Você recebeu uma NF-e!",
                           "Texto=Segue em anexo o XML e o PDF da NF-e", "AnexaPDF=1"}));
}

class PdvTX2 : public ::testing::Test {
protected:
    // The three coupons cover the states of the e-mail column: an address, blanks and null. The
    // demo's coupons are cleared first, so ids 1 to 3 are free.
    void SetUp() override {
        cuponspdv::limpaPdvDemo(base);
        base.exec(QStringLiteral(
            "insert into orbex_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, email)"
            " values (1, 1, 7, 101, 'cliente@exemplo.com.br'), (2, 1, 7, 102, '  '), (3, 1, 7, 103, null)"));
        console = ui::Create<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        // The console goes while the session and the database still exist, since members are
        // destroyed after TearDown. Resetting the global pointer and releasing the shared library
        // object keeps the next test from meeting this one's.
        if (console != nullptr) console->Free();
        F_eDoc = nullptr;
        LiberaGlobalLibrary();
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_eDoc* console = nullptr;
};

TEST_F(PdvTX2, BandeirasNoSqlComoNoCodigo) {
    for (const auto& b : kBandeiras) {
        // The description becomes an SQL literal, so apostrophes are doubled. The cast gives the
        // bare literal the type a text column would have.
        const QString descricao = QString::fromUtf8(b.descricao).replace(u'\'', QStringLiteral("''"));
        EXPECT_EQ(base.scalar(QStringLiteral("select ") +
                              edoc::pdv::sqlBandeiraCartao(QStringLiteral("'") + descricao + QStringLiteral("'::varchar")))
                      .toString(),
                  QString::fromLatin1(b.codigo))
            << b.descricao;
    }
}

TEST_F(PdvTX2, NumerosDeLoteDistintosPorTipo) {
    const double a = console->GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
    const double b = console->GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
    // Two NFC-e numbers in a row differ by exactly one; for the NF-e the test asks for different
    // numbers and that the last equals the sequence's last value.
    EXPECT_EQ(b, a + 1);
    const double c = console->GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE);
    const double d = console->GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE);
    EXPECT_NE(c, d);
    EXPECT_EQ(base.scalar(QStringLiteral("select last_value from orbex_pdv.sq_numero_lote_nfe")).toDouble(), d);
    // Asking for the numbers created the shared library object, which TearDown releases.
    ASSERT_NE(Global_Library, nullptr);
}

TEST_F(PdvTX2, EmailDoCupomEGravacaoDoTexto) {
    // The list starts with one line to show that the call appends. Of the four coupons asked for,
    // blanks (2), null (3) and an id without a row (99) add nothing, so one line plus the four of
    // coupon 1 remain.
    QStringList tx2{QStringLiteral("INCLUIR")};
    console->incluirEmailTX2NFCe(tx2, nullptr, TTipoEnvioNFCe::teNFCE, 1);
    console->incluirEmailTX2NFCe(tx2, nullptr, TTipoEnvioNFCe::teNFCE, 2);
    console->incluirEmailTX2NFCe(tx2, nullptr, TTipoEnvioNFCe::teNFCE, 3);
    console->incluirEmailTX2NFCe(tx2, nullptr, TTipoEnvioNFCe::teNFCE, 99);
    EXPECT_EQ(tx2, (QStringList{"INCLUIR", "EmailDestinatario=cliente@exemplo.com.br", "Assunto= Você recebeu uma NFC-e!",
                                "Texto=Segue em anexo o XML e o PDF da NFC-e", "AnexaPDF=1"}));

    TNFCe nfce;
    nfce.id_NFCe = 1;
    nfce.NFCe = {QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=3"), QStringLiteral("XNOME_C03=Frigorífico")};
    // The lines are stored joined by CR LF, with none after the last.
    console->gravarTX2NFCe(nfce);
    EXPECT_EQ(base.scalar(QStringLiteral("select txt2 from orbex_pdv.cupom where id_cupom = 1")).toString(),
              "Formato=tx2\r\nNumLote=3\r\nXNOME_C03=Frigorífico");
    // A failing update loses only the copy of the text.
    base.exec(QStringLiteral("alter table orbex_pdv.cupom add constraint txt2_curto check (length(txt2) < 5) not valid"));
    // The constraint was added as "not valid", so the long text already stored does not block it,
    // but PostgreSQL still checks new updates. This update therefore fails, and the error must not
    // leave the method.
    EXPECT_NO_THROW(console->gravarTX2NFCe(nfce));
    EXPECT_EQ(base.scalar(QStringLiteral("select txt2 from orbex_pdv.cupom where id_cupom = 1")).toString(),
              "Formato=tx2\r\nNumLote=3\r\nXNOME_C03=Frigorífico");
}

}  // namespace
