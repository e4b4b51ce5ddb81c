/*
 * Merges PDF files, hands files and web addresses to the desktop, queues print jobs through the
 * CUPS commands and writes stored attachments out so that they can be opened. Opening and printing
 * first look for a function installed by a setter and turn to the desktop or to lp only when there
 * is none. Merged files and attachments go into two separate temporary folders, each created on
 * first use and held in a function-local static. An attachment passes through name cleaning, the
 * executable check and an owner-only write before an opener gets its path.
 */
#include "src/frame/U_ORBEX_Arquivos.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/report/PdfTools.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"

namespace {

// lp only queues the job; a print system that does not answer within this time is
// reported as a failure rather than leaving the screen waiting.
constexpr int arquivosPrazoImpressaoMs = 30000;

// standardLocations() can give an empty list, and first() must not be called on one, so such a
// location answers with an empty string.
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
    // The six X are replaced by random characters, so two sessions of one user get different
    // folders. Being static, the object is built once: after a failure it stays invalid, and each
    // later call raises the error again instead of trying anew.
    static const QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("orbex-faturamento-XXXXXX")));
    if (!pasta.isValid())
        throw report::EReportError(QStringLiteral("Não foi possível criar a pasta temporária dos arquivos mesclados: %1")
                                       .arg(pasta.errorString()));
    return pasta;
}

// Returns a reference to the one stored function, so that the setter assigns to the same object
// AbreEndereco reads. Until a setter runs it is empty, which tests as false and selects the
// desktop's opener. The two accessors below follow the same pattern for files and for printing.
std::function<bool(const QUrl&)>& arquivosAbridorEnderecos()
{
    static std::function<bool(const QUrl&)> abridor;
    return abridor;
}

std::function<bool(const QString&)>& arquivosAbridorArquivos()
{
    static std::function<bool(const QString&)> abridor;
    return abridor;
}

std::function<bool(const QString&)>& arquivosImpressora()
{
    static std::function<bool(const QString&)> impressora;
    return impressora;
}

}  // namespace

QString PastaArquivosPrivados()
{
    return arquivosPastaPrivada().path();
}

// An empty list returns before the name is looked at, so a bad name raises an error only when
// there is something to merge. Two merges under one name in the same session use the same path,
// and the second takes the place of the first.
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
    // Has to come after the merge, because the file must exist before its mode can be set.
    QFile::setPermissions(saida, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return saida;
}

bool AbreArquivo(const QString& arquivo)
{
    // isFile() is false for a missing path and also for a folder, so this routine does not open
    // folders.
    if (!QFileInfo(arquivo).isFile())
        return false;
    const auto& abridor = arquivosAbridorArquivos();
    if (abridor)
        return abridor(QFileInfo(arquivo).absoluteFilePath());
    // The path is made absolute because a relative name must be resolved against this process's
    // current folder; the program that opens the file may run in another.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
}

bool AbreEndereco(const QUrl& endereco)
{
    // QUrl keeps the scheme in lower case, so an address typed with HTTPS in capitals passes too.
    // A file or mailto address stops here, before the installed function or the desktop gets it.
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

// An empty queue name and one copy add neither -d nor -n, which leaves both choices to lp's
// defaults.
bool ImprimeArquivo(const QString& arquivo)
{
    return ImprimeArquivo(arquivo, {}, 1);
}

// Builds the argument list, runs lp and turns its outcome into true or false. Queue "fila", 3
// copies and /tmp/nota.pdf give the arguments -d fila -n 3 -- /tmp/nota.pdf. QProcess passes each
// item as one argument with no shell between, so blanks in a file name need no quoting.
bool ImprimeArquivo(const QString& arquivo, const QString& impressora, int copias, QString* trabalho)
{
    // Cleared ahead of every return, so that after a refusal the caller does not read the id of an
    // earlier job.
    if (trabalho != nullptr)
        trabalho->clear();
    if (!QFileInfo(arquivo).isFile())
        return false;
    const auto& recorder = arquivosImpressora();
    if (recorder)
        return recorder(QFileInfo(arquivo).absoluteFilePath());
    QStringList argumentos;
    if (!impressora.isEmpty())
        argumentos << QStringLiteral("-d") << impressora;
    if (copias > 1)
        argumentos << QStringLiteral("-n") << QString::number(copias);
    // "--" ends lp's options, so a file name that begins with "-" stays a file name.
    argumentos << QStringLiteral("--") << QFileInfo(arquivo).absoluteFilePath();
    QProcess lp;
    lp.start(QStringLiteral("lp"), argumentos);
    // Fails when lp is not installed or cannot be run; an lp that runs and refuses the job shows
    // in the exit code below.
    if (!lp.waitForStarted(arquivosPrazoImpressaoMs))
        return false;
    if (!lp.waitForFinished(arquivosPrazoImpressaoMs)) {
        lp.kill();
        // kill() does not wait for the end. This wait lets the process finish before the QProcess
        // object is destroyed on return.
        lp.waitForFinished();
        return false;
    }
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        return false;
    if (trabalho != nullptr) {
        // lp answers "request id is fila-42 (1 file(s))".
        static const QRegularExpression pedido(QStringLiteral("request id is (\\S+)"));
        // The id runs up to the first blank. An answer in other words leaves `trabalho` empty
        // while the result is still true, because lp did accept the job; AguardaTrabalhoImpressao
        // then returns at once for the empty id.
        const QRegularExpressionMatch achado = pedido.match(QString::fromLocal8Bit(lp.readAllStandardOutput()));
        if (achado.hasMatch())
            *trabalho = achado.captured(1);
    }
    return true;
}

// Blocks the calling thread while it queries, compares and sleeps in turn. The time limit is
// tested only after a query, so a `prazoMs` of 0 still asks once, and the limit does not cut short
// an lpstat that is already running.
bool AguardaTrabalhoImpressao(const QString& trabalho, int prazoMs)
{
    if (trabalho.isEmpty())
        return true;
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")});
        if (!lpstat.waitForStarted(arquivosPrazoImpressaoMs) || !lpstat.waitForFinished(arquivosPrazoImpressaoMs)) {
            lpstat.kill();
            lpstat.waitForFinished();
            return true;
        }
        // One job per line, its id first: "fila-42  usuario  1024  data".
        bool naFila = false;
        const QStringList linhas = QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString& linha : linhas) {
            // The whole first word is compared, not a prefix: "fila-4" must not be found in the
            // line of "fila-42". Skipping empty sections ignores blanks at the start of a line.
            if (linha.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty) == trabalho) {
                naFila = true;
                break;
            }
        }
        if (!naFila)
            return true;
        if (relogio.elapsed() >= prazoMs)
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(500, prazoMs - relogio.elapsed() + 1)));
    }
}

// The message appears on every call; there is no flag to silence it, unlike `informa` in the two
// routines below.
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

// The library is really loaded, so one whose own dependencies are missing gives false as well, and
// its initialisation code runs during the test.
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

// Several ids share one answer: both desktop ids lead to the same folder, and so do CSIDL_APPDATA
// and CSIDL_LOCAL_APPDATA. Desktop, documents, media and fonts take the first folder Qt lists,
// while data and cache take the writable one.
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
    // With /home/u/.local/share, /usr/local/share and /usr/share in the list, the first is skipped
    // and the second returned. The fixed path below serves a list that holds nothing but the
    // user's own folder.
    for (const QString& pasta : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (pasta != propria)
            return pasta;
    return QStringLiteral("/usr/local/share");
}

QString CaminhoRegsvr32()
{
    return {};
}

// Backslashes become slashes first, so that one search finds the last folder mark of either style.
// "C:\docs\.nota: 1.pdf" is cut to ".nota: 1.pdf", loses the colon and then the leading dot, and
// ends as "nota 1.pdf".
QString NomeArquivoSeguro(const QString& nomeArmazenado)
{
    QString nome = nomeArmazenado;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash lastIndexOf() gives -1, so mid(0) keeps the whole name; a name that ends in
    // a slash becomes empty and ends as "anexo".
    nome = nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
    QString limpo;
    for (const QChar c : nome)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && c.category() != QChar::Other_Control && c != QLatin1Char(':'))
            limpo.append(c);
    limpo = limpo.trimmed();
    // Both characters are tested on each pass because removing one can uncover the other: ". .x"
    // becomes "x".
    while (limpo.startsWith(QLatin1Char('.')) || limpo.startsWith(QLatin1Char(' ')))
        limpo.remove(0, 1);
    return limpo.isEmpty() ? QStringLiteral("anexo") : limpo;
}

// The name is judged before the bytes, and one hit is enough. Only the text after the last dot
// counts as the type: "nota.pdf.EXE" gives "exe" and is caught, while a plain "exe" has no type
// and is left to the byte marks.
bool ArquivoExecutavel(const QString& nome, const QByteArray& bytes)
{
    static const QStringList tipos = {
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("msi"),
        QStringLiteral("scr"), QStringLiteral("pif"), QStringLiteral("cpl"), QStringLiteral("dll"), QStringLiteral("so"),
        QStringLiteral("lnk"), QStringLiteral("reg"), QStringLiteral("hta"), QStringLiteral("msc"), QStringLiteral("vb"),
        QStringLiteral("vbs"), QStringLiteral("vbe"), QStringLiteral("js"), QStringLiteral("jse"), QStringLiteral("mjs"),
        QStringLiteral("wsf"), QStringLiteral("wsh"), QStringLiteral("ps1"), QStringLiteral("psm1"), QStringLiteral("sh"),
        QStringLiteral("bash"), QStringLiteral("zsh"), QStringLiteral("csh"), QStringLiteral("ksh"), QStringLiteral("fish"),
        QStringLiteral("py"), QStringLiteral("pyw"), QStringLiteral("pl"), QStringLiteral("rb"), QStringLiteral("php"),
        QStringLiteral("jar"), QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("run"),
        QStringLiteral("bin"), QStringLiteral("deb"), QStringLiteral("rpm"), QStringLiteral("command"), QStringLiteral("app"),
        QStringLiteral("elf"), QStringLiteral("out")};
    // Windows drops a trailing dot or blank when it opens a file: "nota.exe." and
    // "nota.exe " run as "nota.exe", so no such name is taken for a document.
    if (!nome.isEmpty() && (nome.back() == QLatin1Char('.') || nome.back().isSpace()))
        return true;
    // suffix() is empty for "nota.exe.", so the test for a trailing dot has to stand before this
    // one.
    const QString tipo = QFileInfo(nome).suffix().toLower();
    if (tipos.contains(tipo))
        return true;
    // The ELF literal is split after \x7f because a hex escape takes in every hex digit that
    // follows, and the E is one.
    return bytes.startsWith("#!") || bytes.startsWith("\x7f" "ELF") || bytes.startsWith("MZ");
}

QString PastaAnexos()
{
    // One folder per session that only its user can enter, removed when the module
    // closes: the system's temporary folder is shared by every user of the machine.
    static const QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("orbex-anexos-XXXXXX")));
    if (!pasta.isValid())
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a pasta temporária dos anexos: %1").arg(pasta.errorString()).toStdString());
    // On a folder the execute bit is the right to enter it, so the owner needs it as well as read
    // and write.
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pasta.path();
}

// Two attachments whose names clean to the same text share one path, so the later one replaces the
// earlier.
QString AbreAnexo(const QString& nomeArmazenado, const QByteArray& bytes)
{
    const QString nome = NomeArquivoSeguro(nomeArmazenado);
    // The stored name is judged too: the safe name has lost its trailing blanks.
    if (ArquivoExecutavel(nome, bytes) || ArquivoExecutavel(nomeArmazenado, {})) {
        // Reached for a stored "nota.pdf " too, although its safe name is "nota.pdf". The second
        // check gets no bytes because the first has already judged them.
        ui::MessageDlg(QStringLiteral("O arquivo \"%1\" é um programa ou script e não será aberto. "
                                      "Salve-o por outro meio, se for mesmo preciso.")
                           .arg(nome),
                       ui::MsgDlgType::Error, ui::mbOK);
        return {};
    }
    const QString arquivo = QDir(PastaAnexos()).filePath(nome);
    // NewOnly makes open() fail on an existing path, so an earlier file must go first. A newly
    // created file also takes its mode from open(), which a reused one would not.
    QFile::remove(arquivo);
    QFile saida(arquivo);
    // Created for the owner alone and never executable, whatever the umask.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o anexo \"%1\": %2").arg(nome, saida.errorString()).toStdString());
    if (saida.write(bytes) != bytes.size()) {
        // The text is copied before close(), which resets the device's error string.
        const QString erro = saida.errorString();
        saida.close();
        QFile::remove(arquivo);
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o anexo \"%1\": %2").arg(nome, erro).toStdString());
    }
    saida.close();
    // A umask can take bits away from the mode given to open(); this sets both owner bits again.
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto& abridor = arquivosAbridorArquivos();
    const bool aberto = abridor ? abridor(arquivo) : QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    // The written file stays in the folder when this raises; the next attachment of the same name
    // replaces it.
    if (!aberto)
        throw std::runtime_error(QStringLiteral("Nenhum programa abriu o anexo \"%1\".").arg(nome).toStdString());
    return arquivo;
}

void setAbridorArquivos(std::function<bool(const QString&)> abridor)
{
    arquivosAbridorArquivos() = std::move(abridor);
}

void setImpressoraArquivos(std::function<bool(const QString&)> impressora)
{
    arquivosImpressora() = std::move(impressora);
}
