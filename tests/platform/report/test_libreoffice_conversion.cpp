// The conversion through headless LibreOffice, with a stand-in "libreoffice" first on the
// PATH that writes the converted file, fails on its first calls, or reports what it got.

#include "platform/report/ReportError.h"
#include "platform/report/WordProcessor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ConversaoLibreOffice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Saved before the change below, for TearDown to put back; PATH belongs to the whole
        // process and would otherwise reach later tests.
        pathAntes_ = qgetenv("PATH");
        QDir().mkpath(bin());
        // Put in front and not in place of the old PATH, since the script itself needs wc, sed,
        // mkdir and other tools.
        qputenv("PATH", bin().toUtf8() + ':' + pathAntes_);
        QDir().mkpath(saida());
        arquivo_ = dir_.filePath(QStringLiteral("carta.odt"));
        QFile f(arquivo_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("odt");
    }
    void TearDown() override { qputenv("PATH", pathAntes_); }

    QString bin() const { return dir_.filePath(QStringLiteral("bin")); }
    QString saida() const { return dir_.filePath(QStringLiteral("saida")); }
    QString perfil() const { return dir_.filePath(QStringLiteral("perfil")); }
    QString chamadas() const { return dir_.filePath(QStringLiteral("chamadas")); }

    // The stand-in aborts (as LibreOffice does on a signal) on its first `falhas` calls;
    // each call appends one line to the calls file and leaves a mark in its profile.
    void programa(int falhas) {
        // The script relies on the order of the arguments: the profile's URL first, the output
        // folder eighth, the document last, which the empty loop leaves in "last". Calls are
        // counted by lines, so with falhas 1 the first call sees n = 1 and aborts, and the second
        // sees n = 2 and writes the PDF. The mark is made before the abort, so a profile reused
        // after a crash adds a "stale" line. Status 134 is 128 + 6, a shell's report of signal 6.
        const QString script = QStringLiteral(
                                   "#!/bin/sh\n"
                                   "echo call >> '%1'\n"
                                   "n=$(wc -l < '%1')\n"
                                   "prof=$(echo \"$1\" | sed 's|^-env:UserInstallation=file://||')\n"
                                   "[ -e \"$prof/marca\" ] && echo stale >> '%1'\n"
                                   "mkdir -p \"$prof\" && touch \"$prof/marca\"\n"
                                   "if [ \"$n\" -le %2 ]; then echo 'Fatal exception: Signal 6' >&2; exit 134; fi\n"
                                   "for last; do :; done\n"
                                   "base=$(basename \"$last\" .odt)\n"
                                   "echo pdf > \"$8/$base.pdf\"\n")
                                   .arg(chamadas())
                                   .arg(falhas);
        QFile f(QDir(bin()).filePath(QStringLiteral("libreoffice")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script.toUtf8());
        f.close();
        // Without execute permission the program could not be started from PATH.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QStringList linhas() const {
        QFile f(chamadas());
        // No calls file means the program was never run, so the list is empty.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir_;
    QByteArray pathAntes_;
    QString arquivo_;
};

TEST_F(ConversaoLibreOffice, UmaQuedaNaPrimeiraTentativaRepeteComPerfilNovo) {
    programa(1);
    const QStringList convertidos =
        report::convertWithLibreOffice({arquivo_}, QStringLiteral("pdf"), saida(), perfil(), 20000);
    ASSERT_EQ(convertidos.size(), 1);
    EXPECT_EQ(QFileInfo(convertidos.first()).fileName(), QStringLiteral("carta.pdf"));
    EXPECT_TRUE(QFileInfo(convertidos.first()).isFile());
    // Two calls, and the second found no trace of the first one's profile.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("call"), QStringLiteral("call")}));
}

// Two crashes use up the attempts: the error must carry what the program wrote to its standard
// error, and no third call may follow.
TEST_F(ConversaoLibreOffice, DuasQuedasFalhamComAMensagemDoLibreOffice) {
    programa(2);
    try {
        report::convertWithLibreOffice({arquivo_}, QStringLiteral("pdf"), saida(), perfil(), 20000);
        FAIL() << "a conversão que caiu duas vezes não falhou";
    } catch (const report::EReportError& e) {
        EXPECT_TRUE(QString(e.what()).startsWith(QStringLiteral("O LibreOffice não conseguiu converter os documentos:")))
            << e.what();
        EXPECT_TRUE(QString(e.what()).contains(QStringLiteral("Signal 6"))) << e.what();
    }
    // Counts only the "call" lines, so this test does not depend on the state of the profile.
    EXPECT_EQ(linhas().count(QStringLiteral("call")), 2);
    EXPECT_FALSE(QFileInfo::exists(QDir(saida()).filePath(QStringLiteral("carta.pdf"))));
}

}  // namespace
