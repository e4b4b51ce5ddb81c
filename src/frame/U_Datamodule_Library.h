#pragma once

// The shared data module: the module's one database session "Data_Base", the
// language dispatcher that switches every translated form, and the optional
// translation of the grids' built-in texts.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/data/Database.h"

// The language dispatcher of the module: 1 Portuguese (the default), 2 Spanish,
// 3 English. Its active language is the platform's process-wide one, so every form
// that carries a translation, open or created later, follows it.
class TsiLangDispatcher {
public:
    int ActiveLanguage() const;
    void SetActiveLanguage(int language);
    // The dispatcher's languages, by number.
    static QString LanguageName(int language);
};

// The translated built-in texts of the grids (their menus, messages and captions),
// read from "traducaodevexpress.ini" beside the host program when the file exists.
// The keys are the grids' own (ui::GridText, platform/ui/DBGrids.h), e.g.
// GridDeleteConfirmation for the question "Excluir registro?".
//
// The file is an INI file of our own: one section per language, in the order
// Portuguese, Spanish, English, each with key=text lines, for example
//   [Portuguese]
//   GridNoDataInfo=<Sem dados para exibir>
//   [Spanish]
//   GridNoDataInfo=<No hay datos para mostrar>
// As with the grid suite's own files, the second section of the file is the one used
// (the last one when the file has a single section).
class TGridLocalizer {
public:
    // Reads the file. Throws std::runtime_error (Portuguese) when it exists but cannot
    // be read or is not a valid INI file.
    void LoadFromFile(const QString& fileName);
    // Chooses the section by index (0-based), clamped to the last one.
    void SetLanguageIndex(int index);
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // The text for `key` in the chosen section, or `fallback` when the localizer is
    // off or the section has no such key.
    QString Text(const QString& key, const QString& fallback) const;
    QStringList Languages() const { return languages_; }
    int LanguageIndex() const { return languageIndex_; }
    QString FileName() const { return fileName_; }

private:
    QString fileName_;
    QStringList languages_;
    std::vector<QHash<QString, QString>> texts_;
    int languageIndex_ = 0;
    bool active_ = false;
};

class TDataModule_Library {
public:
    // While the data module lives, every grid asks cxLocalizer for its built-in texts
    // (the defaults stand while the localiser is off).
    TDataModule_Library();
    ~TDataModule_Library();
    TDataModule_Library(const TDataModule_Library&) = delete;
    TDataModule_Library& operator=(const TDataModule_Library&) = delete;

    TsiLangDispatcher siLangDispatcher_Main;
    db::Database Database1{QStringLiteral("Data_Base")};
    TGridLocalizer cxLocalizer;

    // Runs on every connection the session opens by itself (never when it adopts the
    // host's): enables the application role, sets the session's language settings and
    // makes "DEFAULT COMPANY" of the parameter list (1 when missing or not a number) the
    // current company. A failure propagates out of the connect.
    static void Database1AfterConnect(db::Database& database);
    // Loads the grids' translation file beside the host program when it exists.
    void DataModuleCreate();

    // Makes the company the session's current company.
    void SetEmpresa(double CodigoEmpresa);

    // The grids' translation file: "traducaodevexpress.ini" in the folder of the host
    // program.
    static QString ArquivoTraducaoGrid();
    // The company of "DEFAULT COMPANY" in the parameter list: 1 when missing or not a
    // number.
    static double EmpresaPadrao(const db::Database& database);
};

// The only instance, created at library start-up and freed by LibExit.
extern TDataModule_Library* DataModule_Library;
