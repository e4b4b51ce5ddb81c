#include "src/frame/U_Datamodule_Library.h"

#include <algorithm>
#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Translation.h"

TDataModule_Library* DataModule_Library = nullptr;

// ---- TsiLangDispatcher --------------------------------------------------------------

int TsiLangDispatcher::ActiveLanguage() const
{
    return ui::ActiveLanguage();
}

void TsiLangDispatcher::SetActiveLanguage(int language)
{
    ui::SetActiveLanguage(language);
}

QString TsiLangDispatcher::LanguageName(int language)
{
    switch (language) {
    case ui::langPortuguese: return QStringLiteral("Portuguese");
    case ui::langSpanish: return QStringLiteral("Spanish");
    case ui::langEnglish: return QStringLiteral("English");
    default: return {};
    }
}

// ---- TGridLocalizer -----------------------------------------------------------------

void TGridLocalizer::LoadFromFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable())
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo de tradução %1.").arg(fileName).toStdString());

    QSettings ini(fileName, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error(
            QStringLiteral("O arquivo de tradução %1 não é um arquivo INI válido.").arg(fileName).toStdString());

    // QSettings sorts its groups; the file's own order of languages decides which one
    // is used, so the section headers are read in order first.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo de tradução %1.").arg(fileName).toStdString());
    QStringList languages;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString section = line.mid(1, line.size() - 2).trimmed();
            if (!section.isEmpty() && !languages.contains(section))
                languages.push_back(section);
        }
    }

    std::vector<QHash<QString, QString>> texts;
    for (const QString& language : languages) {
        QHash<QString, QString> section;
        ini.beginGroup(language);
        for (const QString& key : ini.childKeys())
            section.insert(key, ini.value(key).toString());
        ini.endGroup();
        texts.push_back(std::move(section));
    }

    fileName_ = fileName;
    languages_ = languages;
    texts_ = std::move(texts);
    languageIndex_ = 0;
}

void TGridLocalizer::SetLanguageIndex(int index)
{
    const int last = std::max(0, static_cast<int>(languages_.size()) - 1);
    languageIndex_ = std::clamp(index, 0, last);
}

QString TGridLocalizer::Text(const QString& key, const QString& fallback) const
{
    if (!active_ || languageIndex_ >= static_cast<int>(texts_.size()))
        return fallback;
    const auto& section = texts_[static_cast<size_t>(languageIndex_)];
    const auto found = section.constFind(key);
    return found == section.constEnd() ? fallback : found.value();
}

// ---- TDataModule_Library ------------------------------------------------------------

namespace {

// The data module whose localiser the grids ask for their texts (the module has one).
TDataModule_Library*& dataModuleTraducaoDasGrades()
{
    static TDataModule_Library* atual = nullptr;
    return atual;
}

}  // namespace

TDataModule_Library::TDataModule_Library()
{
    Database1.AfterConnect = [this](db::Database& database) { Database1AfterConnect(database); };
    DataModuleCreate();
    // After the create handler: a file that fails to load leaves no hook to a data
    // module that was never made.
    dataModuleTraducaoDasGrades() = this;
    ui::SetGridTextHook([this](const QString& chave, const QString& texto) { return cxLocalizer.Text(chave, texto); });
}

TDataModule_Library::~TDataModule_Library()
{
    if (dataModuleTraducaoDasGrades() == this) {
        ui::SetGridTextHook({});
        dataModuleTraducaoDasGrades() = nullptr;
    }
}

QString TDataModule_Library::ArquivoTraducaoGrid()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

double TDataModule_Library::EmpresaPadrao(const db::Database& database)
{
    const QString valor = database.ParamValue(QStringLiteral("DEFAULT COMPANY")).trimmed();
    if (valor.isEmpty())
        return 1;
    return db::StrToFloat(valor).value_or(1);
}

void TDataModule_Library::Database1AfterConnect(db::Database& database)
{
    // The plant's server protected the application role with a password kept in the
    // program. Here the login must be a member of the role, so no secret is needed,
    // sent, kept or shown: a login outside the role is refused by the server.
    {
        db::Query q(database);
        q.SQL = QStringList{QStringLiteral("SET ROLE orbex_user")};
        q.ExecSQL();
    }
    {
        db::StoredProc proc(database, QStringLiteral("orbex.set_nls_parameters"));
        proc.ExecProc();
    }
    {
        db::StoredProc proc(database, QStringLiteral("orbex.pkg_orbex__set_empresa"));
        proc.AddParam(QStringLiteral("empresa")).SetAsFloat(EmpresaPadrao(database));
        proc.ExecProc();
    }
}

void TDataModule_Library::DataModuleCreate()
{
    const QString arquivo = ArquivoTraducaoGrid();
    if (!QFileInfo::exists(arquivo))
        return;
    cxLocalizer.LoadFromFile(arquivo);
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::SetEmpresa(double CodigoEmpresa)
{
    db::StoredProc proc(Database1, QStringLiteral("orbex.pkg_orbex__set_empresa"));
    proc.AddParam(QStringLiteral("empresa")).SetAsFloat(CodigoEmpresa);
    proc.ExecProc();
}
