// The log of the point-of-sale routines as a point-of-sale caller sees it: the tape
// stored on the coupon as RTF (written and read back), by origin and by the "Gravar"
// command, the line of a send without a tape; the authority's XML cut out of an answer
// and stored; the resolve mark cleared after its rejections; the manager's check.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/pdv/FitaRtf.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "tests/edoc/CuponsPdv.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;
using edoc::pdv::LinhaFita;

namespace {

// Compares text, colour and style. The size check comes first, so b[i] is not read past its end
// when the lists differ in length.
bool mesmasLinhas(const std::vector<LinhaFita>& a, const std::vector<LinhaFita>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || a[i].color != b[i].color || a[i].style != b[i].style) return false;
    return true;
}

TEST(PdvFitaRtf, EscreveELeLinhasColoridas) {
    // Each text strains a different part of the writer: RTF's own signs (braces, backslash),
    // letters inside code page 1252, one outside it, a break within a line, and an empty line.
    const std::vector<LinhaFita> linhas = {
        {QStringLiteral("   Enviando NFC-e nº 101 {lote} C:\\fita"), ui::clBlack, 0},
        {QStringLiteral("   Autorizado o uso da NFC-e — €"), ui::clGreen, ui::fsBold},
        {QStringLiteral("   Rejeição: 539\r\nDuplicidade ✓"), ui::clRed, ui::fsBold},
        {QString(), ui::clBlack, 0},
        {QStringLiteral("azul"), ui::clBlue, ui::fsBold},
    };
    const QString rtf = edoc::pdv::rtfDaFita(linhas);
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252")));
    // The table opens with an empty entry, so numbering starts at 1: black is cf1, green cf2, red
    // cf3 and blue cf4. The line checks below rely on these numbers.
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red255\\green0\\blue0;"
                                            "\\red0\\green0\\blue255;}")));
    // Braces and backslashes are escaped because a reader would otherwise take them for groups and
    // commands. The sign º is BA in code page 1252, hence the \'ba.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cf1\\b0    Enviando NFC-e n\\'ba 101 \\{lote\\} C:\\\\fita\\par\r\n")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cf2\\b    Autorizado o uso da NFC-e \\'97 \\'80\\par\r\n")));
    // The check mark has no place in code page 1252, so it goes as its decimal Unicode number
    // (U+2713 is 10003) with a question mark as fallback. The break inside the text is written as
    // bytes 0d 0a and not as \par, which would split the line in two when read back.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cf3\\b    Rejei\\'e7\\'e3o: 539\\'0d\\'0aDuplicidade \\u10003?\\par\r\n")));
    // Stored text is plain ASCII: the code page of the workstation cannot spoil it.
    for (const QChar c : rtf) EXPECT_LT(c.unicode(), 0x80);
    EXPECT_TRUE(mesmasLinhas(edoc::pdv::linhasDoRtf(rtf), linhas));
    // A log that is no RTF is read a line each, in black.
    EXPECT_TRUE(mesmasLinhas(edoc::pdv::linhasDoRtf(QStringLiteral("um\r\ndois\r\n")),
                             {{QStringLiteral("um"), ui::clBlack, 0}, {QStringLiteral("dois"), ui::clBlack, 0}}));
    // Empty text gives no lines at all, not one empty line; the coupon checks below use this to
    // tell a row without a tape.
    EXPECT_TRUE(edoc::pdv::linhasDoRtf({}).empty());
}

TEST(PdvFitaRtf, XmlDoRetorno) {
    // The CDATA opening goes in either letter case, and the line delimiter mark goes with it. The
    // fourth case shows that only the first closing mark is removed: the one inside the element
    // goes, the one at the end stays.
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"<![CDATA[<nfeProc/>]]>", "<nfeProc/>"},
        {"<![cdata[<nfeProc/>\\\\linedelimiter]]>]]>", "<nfeProc/>"},
        {"<nfeProc/>", "<nfeProc/>"},
        {"<nfeProc>]]></nfeProc>]]>", "<nfeProc></nfeProc>]]>"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(edoc::pdv::limparXMLRetornoSefaz(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.saida)) << c.entrada;
}

class PdvLog : public ::testing::Test {
protected:
    void SetUp() override {
        cuponspdv::limpaPdvDemo(base);
        base.exec(QStringLiteral(
                      "insert into orbex_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
                      " edoc_senha, edoc_delimitador) values (1, '127.0.0.1', %1, 'LOJA', 'faturamento.demo',"
                      " 'demo-edoc-senha', '|')")
                      .arg(manager->porta()));
        base.exec(QStringLiteral("insert into orbex_pdv.pdv (sequencial_pdv, codigo_empresa) values (7, 1)"));
        // Coupons 1 and 2 start with the resolve mark set and coupon 3 without it; the rejection
        // test depends on these starting values.
        base.exec(QStringLiteral(
            "insert into orbex_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom,"
            " resolver_contingencia_offline) values (1, 1, 7, 101, 1), (2, 1, 7, 102, 1), (3, 1, 7, 103, 0)"));
        console = ui::Create<TF_eDoc>(nullptr);
    }
    // The console and the library are globals that outlive a test in the same process, so they are
    // released here and the next test starts without them.
    void TearDown() override {
        if (console != nullptr) console->Free();
        F_eDoc = nullptr;
        LiberaGlobalLibrary();
    }
    // Runs the whole set-up again for company 1 and point of sale 7; between calls only the origin
    // differs.
    void origem(TOrigemEnvio_Log o) { console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, o); }
    QString coluna(const char* nome, int cupom) const {
        return base.scalar(QStringLiteral("select %1 from orbex_pdv.cupom where id_cupom = %2")
                               .arg(QString::fromLatin1(nome))
                               .arg(cupom))
            .toString();
    }

    // Members are built in this order and destroyed in reverse, so the database exists before the
    // session and the manager that use it, and outlasts them.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
};

TEST_F(PdvLog, FitaGravadaNoCupomPorOrigem) {
    ui::TRichEdit fita(nullptr, QStringLiteral("mmFita"));
    origem(TOrigemEnvio_Log::oePDV);
    fita.SetSelColor(ui::clGreen);
    // Storing comes before appending. After this call the tape has one line and the row none;
    // after the second the tape has two and the row one.
    console->RegistrarLogNFCe(QStringLiteral("Venda iniciada"), &fita, 1);
    // The row holds the tape as it stood before the line.
    EXPECT_TRUE(edoc::pdv::linhasDoRtf(coluna("log_operacao_venda", 1)).empty());
    console->RegistrarLogNFCe(QStringLiteral("Segunda"), &fita, 1);
    ASSERT_EQ(fita.Lines().size(), 2u);
    EXPECT_EQ(fita.Lines()[0].text, "   Venda iniciada");
    EXPECT_EQ(fita.Lines()[0].color, ui::clGreen);
    EXPECT_TRUE(mesmasLinhas(edoc::pdv::linhasDoRtf(coluna("log_operacao_venda", 1)), {fita.Lines()[0]}));

    // From the console's own manager screen only "Gravar" reaches the row; it continues
    // the tape stored there and writes no line.
    origem(TOrigemEnvio_Log::oeGerenciadoreDOC);
    // A fresh tape, so whatever precedes its line in the row must come from the database.
    ui::TRichEdit outra(nullptr, QStringLiteral("mmFita2"));
    console->RegistrarLogNFCe(QStringLiteral("Reenviando"), &outra, 1);
    EXPECT_TRUE(mesmasLinhas(edoc::pdv::linhasDoRtf(coluna("log_operacao_venda", 1)), {fita.Lines()[0]}));
    console->RegistrarLogNFCe(QStringLiteral("Gravar"), &outra, 1);
    EXPECT_EQ(outra.Lines().size(), 1u);
    // "Segunda" is missing here because it was appended after the last store and never reached the
    // row.
    EXPECT_TRUE(mesmasLinhas(edoc::pdv::linhasDoRtf(coluna("log_operacao_venda", 1)), {fita.Lines()[0], outra.Lines()[0]}));

    // The thread's send without a tape leaves its line; a coupon 0 stores nothing.
    origem(TOrigemEnvio_Log::oeThreadEnvio);
    // Without a tape the message is stored bare, lacking the three leading spaces a tape line
    // gets, and in the send log instead of the sale log.
    console->RegistrarLogNFCe(QStringLiteral("NFC-e autorizada"), nullptr, 2);
    console->RegistrarLogNFCe(QStringLiteral("Nada"), nullptr, 0);
    EXPECT_EQ(coluna("log_operacao_envio", 2), "NFC-e autorizada");
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_pdv.cupom where log_operacao_envio is not null")).toInt(), 1);

    // "not valid" spares the rows already there: coupon 2 holds a longer text, and a plain
    // constraint would be refused. New writes are still checked, so the 12 characters below make
    // the update fail.
    base.exec(QStringLiteral("alter table orbex_pdv.cupom add constraint log_curto check (length(log_operacao_envio) < 5) not valid"));
    try {
        console->RegistrarLogNFCe(QStringLiteral("Longa demais"), nullptr, 3);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ")))
            << e.what();
    }
}

TEST_F(PdvLog, XmlMarcaDeResolucaoEManager) {
    origem(TOrigemEnvio_Log::oePDV);
    console->GravarXMLRetornoSefaz(QStringLiteral("<![CDATA[<nfeProc>ç</nfeProc>]]>"), QStringLiteral("100|Autorizado"), 1);
    EXPECT_EQ(coluna("xml_sefaz", 1), "<nfeProc>ç</nfeProc>");
    EXPECT_EQ(coluna("retorno_sefaz", 1), "100|Autorizado");

    // Coupon 1's late emission date clears the mark, coupon 2's duplicate leaves it at 1, and
    // coupon 3's standby leaves it at 0.
    console->TratarRejeicaoManagerNFCe(QStringLiteral("Rejeição: Data-Hora de Emissao atrasada"), 1);
    console->TratarRejeicaoManagerNFCe(QStringLiteral("Rejeição: Duplicidade de NF-e"), 2);
    console->TratarRejeicaoManagerNFCe(QStringLiteral("EXCEPTION|ESPDMANNFCESTANDBYEXCEPTION|em espera"), 3);
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(id_cupom || ':' || resolver_contingencia_offline, ','"
                                         " order by id_cupom) from orbex_pdv.cupom"))
                  .toString(),
              "1:0,2:1,3:0");

    EXPECT_TRUE(console->verificarManagerAtivoNFCe());
    // The HTTP status is 200 and the failure is only in the body, so the check has to read the
    // answer's text.
    manager->enfileiraResposta("/ManagerAPIWeb/nfce/modo", {200, "EXCEPTION|EspdManNFCeException|parado"});
    EXPECT_FALSE(console->verificarManagerAtivoNFCe());
    manager->recusa();
    EXPECT_FALSE(console->verificarManagerAtivoNFCe());
}

}  // namespace
