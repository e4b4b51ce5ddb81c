// Files, folders and the desktop in their Linux form: the PDF merge, printing through
// CUPS (a fake "lp" first on the PATH records what it was given), and the routines
// that have no meaning on Linux and say so.

#include "src/frame/U_ORBEX_Arquivos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include "platform/report/PdfTools.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"
#include "tests/frame/PrintQt.h"

namespace {

// A PDF of `pages` pages, each with its number written on it.
void escrevePdf(const QString& caminho, int pages)
{
    QPdfWriter writer(caminho);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(100, 100, QStringLiteral("página %1").arg(page));
    }
}

TEST(MesclaPDFs, JuntaNaOrdemDaListaNaPastaTemporaria) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString a = pasta.filePath(QStringLiteral("a.pdf"));
    const QString b = pasta.filePath(QStringLiteral("b.pdf"));
    escrevePdf(a, 2);
    escrevePdf(b, 3);
    const QString nome = QStringLiteral("Merge-%1.pdf").arg(QCoreApplication::applicationPid());

    const QString saida = MesclaPDFs({a, b}, nome);

    // In a folder of the module's own inside the temporary folder, closed to other users.
    const QFileInfo privada(QFileInfo(saida).absolutePath());
    EXPECT_EQ(QFileInfo(saida).fileName(), nome);
    EXPECT_EQ(privada.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_NE(privada.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(privada.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                     QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    ASSERT_TRUE(QFileInfo::exists(saida));
    EXPECT_EQ(QFile::permissions(saida) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(PastaArquivosPrivados(), privada.absoluteFilePath());
    EXPECT_EQ(report::pdfPageCount(saida), 5);
    // A second merge of the same name replaces the first.
    EXPECT_EQ(MesclaPDFs({b}, nome), saida);
    EXPECT_EQ(report::pdfPageCount(saida), 3);
}

TEST(MesclaPDFs, SoAceitaUmNomeDeArquivoNuncaUmCaminho) {
    QTemporaryDir pasta;
    const QString a = pasta.filePath(QStringLiteral("a.pdf"));
    escrevePdf(a, 1);
    for (const QString& nome : {QStringLiteral("../fora.pdf"), QStringLiteral("sub/x.pdf"), pasta.filePath("y.pdf"),
                                QStringLiteral("..\\fora.pdf"), QStringLiteral(".."), QString()}) {
        SCOPED_TRACE(nome.toStdString());
        try {
            MesclaPDFs({a}, nome);
            ADD_FAILURE() << "accepted";
        } catch (const report::EReportError& erro) {
            EXPECT_EQ(erro.message(), QStringLiteral("Nome inválido para o arquivo PDF mesclado: \"%1\". Informe só o "
                                                     "nome do arquivo, sem pastas.")
                                          .arg(nome));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(QDir::tempPath()).filePath(QStringLiteral("fora.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("y.pdf"))));
}

TEST(MesclaPDFs, ListaVaziaNaoDaCaminho) {
    EXPECT_EQ(MesclaPDFs({}, QStringLiteral("Merge.pdf")), "");
}

TEST(MesclaPDFs, ArquivoIlegivelPropaga) {
    QTemporaryDir pasta;
    const QString a = pasta.filePath(QStringLiteral("a.pdf"));
    escrevePdf(a, 1);
    EXPECT_THROW(MesclaPDFs({a, pasta.filePath(QStringLiteral("nao-existe.pdf"))}, QStringLiteral("x.pdf")),
                 report::EReportError);
}

// A fake "lp" that writes its arguments, one per line, and exits with `status`.
class ImprimeArquivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        pathAntes = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + pathAntes);
    }
    void TearDown() override { qputenv("PATH", pathAntes); }

    void fakeLp(int status) {
        QFile script(bin.filePath(QStringLiteral("lp")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream(&script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                             << bin.filePath(QStringLiteral("args")) << "'\nexit " << status << "\n";
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList argumentos() {
        QFile f(bin.filePath(QStringLiteral("args")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir bin;
    QTemporaryDir docs;
    QByteArray pathAntes;
};

TEST_F(ImprimeArquivoTest, EnviaAoLpComONomeComoArquivo) {
    fakeLp(0);
    // A name that begins with "-" must not be read as an option of lp.
    const QString arquivo = docs.filePath(QStringLiteral("-n 99 boleto.pdf"));
    QFile(arquivo).open(QIODevice::WriteOnly);

    EXPECT_TRUE(ImprimeArquivo(arquivo));

    EXPECT_EQ(argumentos(), (QStringList{QStringLiteral("--"), QFileInfo(arquivo).absoluteFilePath()}));
}

TEST_F(ImprimeArquivoTest, RecusaDoSistemaDeImpressaoEhFalha) {
    fakeLp(1);
    const QString arquivo = docs.filePath(QStringLiteral("boleto.pdf"));
    QFile(arquivo).open(QIODevice::WriteOnly);
    EXPECT_FALSE(ImprimeArquivo(arquivo));
}

TEST_F(ImprimeArquivoTest, ArquivoInexistenteNaoImprime) {
    fakeLp(0);
    EXPECT_FALSE(ImprimeArquivo(docs.filePath(QStringLiteral("nao-existe.pdf"))));
    EXPECT_TRUE(argumentos().isEmpty());
}

TEST(AbreArquivo, ArquivoInexistente) {
    EXPECT_FALSE(AbreArquivo(QStringLiteral("/nao/existe/nada.pdf")));
    EXPECT_FALSE(AbreArquivo(QDir::tempPath()));  // a folder is not a file
}

TEST(ExecutaComoAdministrador, RecusaEAvisa) {
    ui::ScriptedSeam seam;
    EXPECT_FALSE(ExecutaComoAdministrador(QStringLiteral("regsvr32"), QStringLiteral("/s pdfkit.dll")));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text,
              QStringLiteral("Execução como administrador não é suportada nesta estação: o programa regsvr32 não foi executado. "
              "Por favor, contacte o Setor de T.I."));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
}

TEST(RegistraDLL, NadaARegistrar) {
    ui::ScriptedSeam seam;
    RegistraDLL(CaminhoRegsvr32(), QStringLiteral("PDFSplitMerge.DLL"), true, 0);
    EXPECT_TRUE(seam.messages.empty());
    RegistraDLL(CaminhoRegsvr32(), QStringLiteral("PDFSplitMerge.DLL"), true, 1);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("DLL PDFSplitMerge.DLL: nenhum registro é necessário nesta estação."));
    EXPECT_EQ(CaminhoRegsvr32(), "");
}

TEST(InstalaPDFSplitMerge, NadaACopiar) {
    ui::ScriptedSeam seam;
    InstalaPDFSplitMerge(0);
    EXPECT_TRUE(seam.messages.empty());
    InstalaPDFSplitMerge(1);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
}

TEST(DLLCarregavel, BibliotecaDoSistemaENomeInexistente) {
    EXPECT_TRUE(DLLCarregavel(QStringLiteral("libpq.so.5")));
    EXPECT_FALSE(DLLCarregavel(QStringLiteral("PDFSplitMerge.DLL")));
}

TEST(Pastas, SignificadoNoLinux) {
    EXPECT_EQ(DiretorioSistema(), "/usr/bin");
    EXPECT_EQ(PastaEspecial(CSIDL_SYSTEM), "/usr/bin");
    EXPECT_EQ(PastaEspecial(CSIDL_PROFILE), QDir::homePath());
    EXPECT_EQ(PastaEspecial(CSIDL_APPDATA), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_EQ(PastaEspecial(CSIDL_COMMON_APPDATA), PastaDadosComuns());
    EXPECT_EQ(PastaEspecial(0x7777), "");
    // Shared by every user: not the user's own data folder.
    EXPECT_FALSE(PastaDadosComuns().isEmpty());
    EXPECT_NE(PastaDadosComuns(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

}  // namespace
