#include "src/frame/U_ORBEX_Arquivos.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

#include "platform/report/PdfTools.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"

namespace {

// lp only queues the job; a print system that does not answer within this time is
// reported as a failure rather than leaving the screen waiting.
constexpr int arquivosPrazoImpressaoMs = 30000;

QString arquivosPrimeiroLocal(QStandardPaths::StandardLocation local)
{
    const QStringList pastas = QStandardPaths::standardLocations(local);
    return pastas.isEmpty() ? QString() : pastas.first();
}

// The merged files of this workstation's session: a folder only its user can enter
// (the system's temporary folder is shared by every user of the machine), removed
// with the process.
const QTemporaryDir& arquivosPastaPrivada()
{
    static const QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("orbex-faturamento-XXXXXX")));
    if (!pasta.isValid())
        throw report::EReportError(QStringLiteral("Não foi possível criar a pasta temporária dos arquivos mesclados: %1")
                                       .arg(pasta.errorString()));
    return pasta;
}

std::function<bool(const QUrl&)>& arquivosAbridorEnderecos()
{
    static std::function<bool(const QUrl&)> abridor;
    return abridor;
}

}  // namespace

QString MesclaPDFs(const QStringList& arquivos, const QString& nomeArquivo)
{
    if (arquivos.isEmpty())
        return {};
    // A name, not a path: whatever the name holds, the file stays in the folder.
    if (nomeArquivo.isEmpty() || nomeArquivo == QLatin1String(".") || nomeArquivo == QLatin1String("..") ||
        nomeArquivo.contains(QLatin1Char('/')) || nomeArquivo.contains(QLatin1Char('\\')))
        throw report::EReportError(
            QStringLiteral("Nome inválido para o arquivo PDF mesclado: \"%1\". Informe só o nome do arquivo, sem pastas.")
                .arg(nomeArquivo));
    const QString saida = QDir(arquivosPastaPrivada().path()).filePath(nomeArquivo);
    report::mergePdfs(arquivos, saida);
    return saida;
}

bool AbreArquivo(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
}

bool AbreEndereco(const QUrl& endereco)
{
    if (!endereco.isValid() || (endereco.scheme() != QLatin1String("http") && endereco.scheme() != QLatin1String("https")))
        return false;
    if (const auto& abridor = arquivosAbridorEnderecos())
        return abridor(endereco);
    return QDesktopServices::openUrl(endereco);
}

void setAbridorEnderecos(std::function<bool(const QUrl&)> abridor)
{
    arquivosAbridorEnderecos() = std::move(abridor);
}

bool ImprimeArquivo(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        return false;
    QProcess lp;
    // "--" ends lp's options, so a file name that begins with "-" stays a file name.
    lp.start(QStringLiteral("lp"), {QStringLiteral("--"), QFileInfo(arquivo).absoluteFilePath()});
    if (!lp.waitForStarted(arquivosPrazoImpressaoMs))
        return false;
    if (!lp.waitForFinished(arquivosPrazoImpressaoMs)) {
        lp.kill();
        lp.waitForFinished();
        return false;
    }
    return lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

bool ExecutaComoAdministrador(const QString& programa, const QString& parametros)
{
    Q_UNUSED(parametros);
    ui::MessageDlg(QStringLiteral("Execução como administrador não é suportada nesta estação: o programa ") +
                       programa +
                       QStringLiteral(" não foi executado. Por favor, contacte o Setor de T.I."),
                   ui::MsgDlgType::Error, ui::mbOK);
    return false;
}

void RegistraDLL(const QString& caminhoRegsvr32, const QString& biblioteca, bool registra, int informa)
{
    Q_UNUSED(caminhoRegsvr32);
    Q_UNUSED(registra);
    if (informa == 1)
        ui::MessageDlg(QStringLiteral("DLL %1: nenhum registro é necessário nesta estação.").arg(biblioteca),
                       ui::MsgDlgType::Information, ui::mbOK);
}

void InstalaPDFSplitMerge(int informa)
{
    if (informa == 1)
        ui::MessageDlg(QStringLiteral("A mesclagem de PDF faz parte do módulo: nenhuma DLL precisa ser "
                                      "copiada ou registrada nesta estação."),
                       ui::MsgDlgType::Information, ui::mbOK);
}

bool DLLCarregavel(const QString& biblioteca)
{
    QLibrary library(biblioteca);
    if (!library.load())
        return false;
    library.unload();
    return true;
}

QString DiretorioSistema()
{
    return QStringLiteral("/usr/bin");
}

QString PastaEspecial(int id)
{
    switch (id) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: return arquivosPrimeiroLocal(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL: return arquivosPrimeiroLocal(QStandardPaths::DocumentsLocation);
    case CSIDL_MYMUSIC: return arquivosPrimeiroLocal(QStandardPaths::MusicLocation);
    case CSIDL_MYVIDEO: return arquivosPrimeiroLocal(QStandardPaths::MoviesLocation);
    case CSIDL_MYPICTURES: return arquivosPrimeiroLocal(QStandardPaths::PicturesLocation);
    case CSIDL_FONTS: return arquivosPrimeiroLocal(QStandardPaths::FontsLocation);
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA: return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case CSIDL_INTERNET_CACHE: return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    case CSIDL_COMMON_APPDATA: return PastaDadosComuns();
    case CSIDL_SYSTEM: return DiretorioSistema();
    case CSIDL_PROFILE: return QDir::homePath();
    default: return {};
    }
}

QString PastaDadosComuns()
{
    // The user's own data folder comes first in the list; the shared ones follow.
    const QString propria = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& pasta : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (pasta != propria)
            return pasta;
    return QStringLiteral("/usr/local/share");
}

QString CaminhoRegsvr32()
{
    return {};
}
