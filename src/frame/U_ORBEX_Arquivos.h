#pragma once

// Files, folders, the desktop's file handlers and outside libraries, in their Linux
// form.
//
// What has no meaning on Linux is kept as a routine with a documented answer, so the
// screens that call it read as they always did:
//  - nothing runs "as administrator": ExecutaComoAdministrador refuses and says so;
//  - libraries need no registration: RegistraDLL and InstalaPDFSplitMerge register
//    and copy nothing (with the report flag they tell the user so), and
//    CaminhoRegsvr32 is empty;
//  - PDF files are merged by the module itself (libpodofo), so no component has to be
//    installed before MesclaPDFs.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Joins the PDF files, in list order, into `nomeArquivo` in the module's own temporary
// folder (private to the user, removed when the process ends) and returns the merged
// file's full path; an empty list gives an empty path and writes nothing. The file is
// replaced whole or not at all. A name that is a path (with folders) or a file that
// cannot be read raises report::EReportError.
QString MesclaPDFs(const QStringList& arquivos, const QString& nomeArquivo);
// That folder (mode 0700, created on first use, removed when the process ends): every
// file of the module that carries payer data (merged PDFs, boleto PDFs) is written
// there, readable and writable by the user only. Raises report::EReportError when the
// folder cannot be created.
QString PastaArquivosPrivados();

// Hands an existing file to the desktop's handler for its type (the user's PDF viewer,
// spreadsheet...). False when the file does not exist or no handler took it.
bool AbreArquivo(const QString& arquivo);

// Hands a web address to the desktop's default browser (never through a shell). False
// when the address is not a valid http or https URL or no browser took it.
bool AbreEndereco(const QUrl& endereco);
// Tests record the addresses here instead of starting a browser; an empty function
// restores the desktop's opener.
void setAbridorEnderecos(std::function<bool(const QUrl&)> abridor);

// Stored documents (attachments kept in the database) opened on the workstation. The
// stored name decides only the file's base name: folders, control characters and
// leading dots are cut off ("anexo" when nothing is left).
QString NomeArquivoSeguro(const QString& nomeArmazenado);
// True for a type that runs a program when opened (programs, installers, scripts,
// desktop launchers), by the name's type or by the bytes' own mark ("#!", ELF, MZ);
// also a name that ends in a dot or a blank, which Windows opens without them.
bool ArquivoExecutavel(const QString& nome, const QByteArray& bytes);
// Writes the bytes into the user's private folder of the module (mode 0700, removed
// when the module closes) under the safe base name, readable and writable by the
// user only (0600), replacing a file of that name, and hands the file to the desktop's
// opener. An executable or script type is refused with a message and nothing is
// written; the written path is returned (empty when refused). A file that cannot be
// written or that no opener takes raises std::runtime_error.
QString AbreAnexo(const QString& nomeArmazenado, const QByteArray& bytes);
// The folder AbreAnexo writes into.
QString PastaAnexos();
// Tests record the files here instead of starting a viewer (AbreAnexo and
// AbreArquivo); an empty function restores the desktop's opener.
void setAbridorArquivos(std::function<bool(const QString&)> abridor);

// Sends an existing file to the default printer through CUPS ("lp"), without a window.
// False when the file does not exist or the print system refused the job.
bool ImprimeArquivo(const QString& arquivo);
// The same on a queue by name (empty: the default printer) with a number of copies
// (below 2: one). When lp accepted the job and `trabalho` is given, it receives the
// job's id as CUPS names it ("fila-42"), so the caller can wait for that job alone;
// with a recorder installed (setImpressoraArquivos) it stays empty.
bool ImprimeArquivo(const QString& arquivo, const QString& impressora, int copias, QString* trabalho = nullptr);
// Waits until the CUPS job is no longer among the queue's jobs not completed, asking
// lpstat every half second for at most `prazoMs`. True when the job left the queue (an
// empty id has nothing to wait for); false when the time ran out first. A print system
// that cannot be asked counts as a job that left: nothing is known to wait for.
bool AguardaTrabalhoImpressao(const QString& trabalho, int prazoMs);
// Tests record the files here instead of printing them; an empty function restores
// the print system.
void setImpressoraArquivos(std::function<bool(const QString&)> impressora);

// Always false: Linux has no "run as administrator" for a program of the module; the
// user reads that `programa` was not started.
bool ExecutaComoAdministrador(const QString& programa, const QString& parametros);

// Libraries are not registered on Linux: nothing is loaded, registered or run. With
// `informa` 1 the user reads that no registration is needed. `caminhoRegsvr32` is
// ignored, as on the plant's workstations.
void RegistraDLL(const QString& caminhoRegsvr32, const QString& biblioteca, bool registra, int informa);

// The PDF merge is part of the module: nothing to copy or register. With `informa` 1
// the user reads so.
void InstalaPDFSplitMerge(int informa);

// True when the shared library (a path, or a name that the dynamic loader finds) can
// be loaded; it is unloaded again at once.
bool DLLCarregavel(const QString& biblioteca);

// The folder of the system's programs ("/usr/bin").
QString DiretorioSistema();

// Folder ids of the plant's screens (the shell's numbering) and what they mean here.
enum PastaEspecialId : int {
    CSIDL_DESKTOP = 0x0000,
    CSIDL_PERSONAL = 0x0005,        // documents
    CSIDL_MYMUSIC = 0x000d,
    CSIDL_MYVIDEO = 0x000e,
    CSIDL_DESKTOPDIRECTORY = 0x0010,
    CSIDL_FONTS = 0x0014,
    CSIDL_APPDATA = 0x001a,         // the user's data of the module
    CSIDL_LOCAL_APPDATA = 0x001c,
    CSIDL_INTERNET_CACHE = 0x0020,
    CSIDL_COMMON_APPDATA = 0x0023,  // data shared by every user
    CSIDL_SYSTEM = 0x0025,
    CSIDL_MYPICTURES = 0x0027,
    CSIDL_PROFILE = 0x0028,         // the user's home
};

// The folder for the id (XDG folders through QStandardPaths); empty for an id that has
// no meaning here.
QString PastaEspecial(int id);

// The folder of data shared by every user of the workstation: the first system-wide
// XDG data folder ("/usr/local/share" by default).
QString PastaDadosComuns();

// Always empty: there is no registration program on Linux.
QString CaminhoRegsvr32();
