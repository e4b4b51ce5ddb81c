// The shared data module: the statements after the session's own connect, adopting
// the host's connection, the company switch, the language dispatcher and the grids'
// translation file.

#include "src/frame/U_Datamodule_Library.h"

#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Translation.h"
#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

// Reads the first column of the first row without looking at the row count, so callers pass
// selects that yield exactly one row. It runs on the database handed in, which lets a test see the
// role, company and settings of that very session.
QVariant valor(db::Database& database, const QString& sql)
{
    db::Query q(database);
    q.SQL = QStringList{sql};
    q.Open();
    return q.Fields(0).Value();
}

class DataModuleTest : public ::testing::Test {
protected:
    // Built anew for each test. As a fixture member it outlives the modules local to the test
    // bodies, so those are destroyed before the database they point to.
    testsupport::TestDatabase base;
};

struct EmpresaCaso {
    const char* nome;
    const char* linha;  // nullptr: no DEFAULT COMPANY line
    double empresa;
};

TEST_F(DataModuleTest, ConexaoPropriaHabilitaPapelEEmpresa) {
    const EmpresaCaso casos[] = {
        {"empresa 7", "DEFAULT COMPANY=7", 7},
        {"sem a linha", nullptr, 1},
        {"não numérica", "DEFAULT COMPANY=sete", 1},
        {"vazia", "DEFAULT COMPANY=", 1},
        {"com brancos", "DEFAULT COMPANY= 12 ", 12},
    };
    // Each pass builds its own module and opens its own session, since the statements under test
    // run on connecting and a reused session would still carry the previous company.
    for (const EmpresaCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TDataModule_Library modulo;
        modulo.Database1.Params = base.connectionParams();
        // A null line leaves the parameter out altogether, while "vazia" adds it with nothing
        // after the equals sign. Both must end in company 1.
        if (caso.linha)
            modulo.Database1.Params << QString::fromUtf8(caso.linha);

        modulo.Database1.Open();

        // The pair tells a role switch from a different login: current_user follows the role taken
        // on after connecting, while session_user stays the login, operador.
        EXPECT_EQ(valor(modulo.Database1, QStringLiteral("select current_user::text")).toString(), "orbex_user");
        EXPECT_EQ(valor(modulo.Database1, QStringLiteral("select session_user::text")).toString(), "operador");
        // Text that is no number gives 1, as "sete" does, but surrounding blanks are tolerated: "
        // 12 " gives 12.
        EXPECT_EQ(valor(modulo.Database1, QStringLiteral("select orbex.pkg_orbex__get_empresa()")).toDouble(),
                  caso.empresa);
        // Dates come out in ISO form, and ambiguous input is read day first: 02/03/2026 means 2
        // March.
        EXPECT_EQ(valor(modulo.Database1, QStringLiteral("select current_setting('datestyle')")).toString(),
                  "ISO, DMY");
    }
}

TEST_F(DataModuleTest, AdotarAConexaoDoHostNaoRodaOsComandos) {
    const QByteArray conninfo = base.libpqConnInfo();
    // Declared before the module, so it is destroyed after it, and PQfinish runs however the test
    // ends. A failed PQconnectdb also returns an object, which is why its error message can be
    // read below.
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(PQconnectdb(conninfo.constData()), &PQfinish);
    ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK) << PQerrorMessage(host.get());

    TDataModule_Library modulo;
    // A company is given although none may be set. Without it, the empty setting checked below
    // would not show that the statements were skipped.
    modulo.Database1.Params = base.connectionParams() + QStringList{QStringLiteral("DEFAULT COMPANY=7")};
    modulo.Database1.SetHandle(reinterpret_cast<std::intptr_t>(host.get()));

    // Neither the role (the login alone cannot reach the plant's schemas) nor a company.
    EXPECT_EQ(valor(modulo.Database1, QStringLiteral("select current_user::text")).toString(), "operador");
    // The second argument makes current_setting return null instead of raising an error for an
    // unknown setting, and coalesce turns that null into an empty string.
    EXPECT_EQ(valor(modulo.Database1, QStringLiteral("select coalesce(current_setting('orbex.empresa', true), '')"))
                  .toString(),
              "");
    // Lets go of the borrowed connection while it is still open; closing it remains the job of the
    // unique_ptr.
    modulo.Database1.SetHandle(0);
}

TEST_F(DataModuleTest, SetEmpresaMudaAEmpresaDaSessao) {
    TDataModule_Library modulo;
    // Starts at 7 so that the 3 read back can be neither the configured company nor the default of
    // 1.
    modulo.Database1.Params = base.connectionParams() + QStringList{QStringLiteral("DEFAULT COMPANY=7")};
    modulo.Database1.Open();

    modulo.SetEmpresa(3);

    EXPECT_EQ(valor(modulo.Database1, QStringLiteral("select orbex.pkg_orbex__get_empresa()")).toDouble(), 3);
}

TEST_F(DataModuleTest, FalhaDoAposConectarImpedeAConexao) {
    TDataModule_Library modulo;
    modulo.Database1.Params = base.connectionParams();
    // Takes away a procedure that the statements after connecting depend on. The rename has to
    // come before Open, which must then throw and leave the module disconnected, not connected
    // with half its setup.
    base.exec(QStringLiteral("alter procedure orbex.set_nls_parameters() rename to set_nls_parameters_fora"));

    EXPECT_THROW(modulo.Database1.Open(), db::EDatabaseError);
    EXPECT_FALSE(modulo.Database1.Connected());
}

TEST(DataModule, SessaoCompartilhadaChamaDataBase) {
    TDataModule_Library modulo;
    EXPECT_EQ(modulo.Database1.DatabaseName(), "Data_Base");
    // Compares addresses: the shared accessor must hand out the module's own object, not another
    // one with the same name.
    EXPECT_EQ(&db::Data_Base(), &modulo.Database1);
}

TEST(DataModule, SemArquivoDeTraducaoNadaAcontece) {
    // Precondition, checked before the module is built: with a file in that place the assertions
    // below would not cover the case of a missing file.
    ASSERT_FALSE(QFileInfo::exists(TDataModule_Library::ArquivoTraducaoGrid()));
    TDataModule_Library modulo;
    EXPECT_FALSE(modulo.cxLocalizer.Active());
    // While inactive, the localizer returns the second argument, the caller's own text, unchanged.
    EXPECT_EQ(modulo.cxLocalizer.Text(QStringLiteral("GridNoDataInfo"), QStringLiteral("padrão")), QStringLiteral("padrão"));
}

TEST(DataModule, ArquivoDeTraducaoFicaAoLadoDoHost) {
    EXPECT_EQ(TDataModule_Library::ArquivoTraducaoGrid(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini"));
}

TEST(DataModule, DispatcherDeIdiomasMudaOIdiomaDoProcesso) {
    TDataModule_Library modulo;
    // Nothing here ties the translator to the module, so the changes of text below show that the
    // language is shared by the whole process.
    ui::TTranslator tradutor(QStringLiteral("siLang_Teste"));
    tradutor.AddString(QStringLiteral("IDS_0"), QStringLiteral("Sair"), QStringLiteral("Salir"),
                       QStringLiteral("Exit"));

    // Languages count from 1 in the order the strings were added: 2 picks "Salir", the second
    // text. The closing switch back to 1 shows that the change can be undone.
    modulo.siLangDispatcher_Main.SetActiveLanguage(2);
    EXPECT_EQ(tradutor.GetText(QStringLiteral("IDS_0")), "Salir");
    modulo.siLangDispatcher_Main.SetActiveLanguage(3);
    EXPECT_EQ(tradutor.GetText(QStringLiteral("IDS_0")), "Exit");
    modulo.siLangDispatcher_Main.SetActiveLanguage(1);
    EXPECT_EQ(tradutor.GetText(QStringLiteral("IDS_0")), "Sair");
    EXPECT_EQ(TsiLangDispatcher::LanguageName(2), "Spanish");
}

// ---- The grids' translation file ------------------------------------------------------

class TraducaoGridTest : public ::testing::Test {
protected:
    // Replaces any earlier file of that name. The QFile closes as the function returns, which
    // flushes the text before the caller loads it. EXPECT is used because ASSERT cannot appear in
    // a function that returns a value.
    QString escreve(const QString& conteudo) {
        const QString caminho = pasta.filePath(QStringLiteral("traducaodevexpress.ini"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo.toUtf8());
        return caminho;
    }
    QTemporaryDir pasta;
};

TEST_F(TraducaoGridTest, UsaASegundaSecaoDoArquivo) {
    TGridLocalizer localizador;
    localizador.LoadFromFile(escreve(QStringLiteral("[Portuguese]\nGridNoDataInfo=<Sem dados>\n"
                                                    "[Spanish]\nGridNoDataInfo=<Sin datos>\n"
                                                    "[English]\nGridNoDataInfo=<No data>\n")));
    // Sections count from 0 here, so 1 is Spanish, whereas the language dispatcher counts from 1
    // and has Spanish at 2.
    localizador.SetLanguageIndex(1);
    localizador.SetActive(true);

    EXPECT_EQ(localizador.Languages(), (QStringList{"Portuguese", "Spanish", "English"}));
    EXPECT_EQ(localizador.Text(QStringLiteral("GridNoDataInfo"), QString()), "<Sin datos>");
    // A key absent from the file falls back to the text passed in, even with the localizer active.
    EXPECT_EQ(localizador.Text(QStringLiteral("GridGroupByBox"), QStringLiteral("Agrupar")), "Agrupar");
}

TEST_F(TraducaoGridTest, UmaSoSecaoEhAUsada) {
    TGridLocalizer localizador;
    localizador.LoadFromFile(escreve(QStringLiteral("[Portuguese]\nGridNoDataInfo=<Sem dados>\n")));
    // Index 1 lies past the only section. The localizer reports 0 afterwards and serves that
    // section instead of failing or returning the fallback.
    localizador.SetLanguageIndex(1);
    localizador.SetActive(true);
    EXPECT_EQ(localizador.LanguageIndex(), 0);
    EXPECT_EQ(localizador.Text(QStringLiteral("GridNoDataInfo"), QString()), "<Sem dados>");
}

TEST_F(TraducaoGridTest, ArquivoQueNaoSeLeEhErro) {
    // A folder where the file should be cannot be read as the file, whoever runs it.
    const QString caminho = pasta.filePath(QStringLiteral("traducaodevexpress.ini"));
    ASSERT_TRUE(QDir().mkpath(caminho));
    TGridLocalizer localizador;
    EXPECT_THROW(localizador.LoadFromFile(caminho), std::runtime_error);
    EXPECT_FALSE(localizador.Active());
}

// The grid of a screen over a small list, focused for the keys.
class TF_GradeTraduzida : public ui::TForm {
public:
    TF_GradeTraduzida() : ui::TForm(nullptr, QStringLiteral("F_GradeTraduzida")) {
        Q_Lote.AddFieldDef(QStringLiteral("LOTE"), db::FieldType::Integer);
        Q_Lote.CreateDataSet();
        // Two records, so that the count at the end of the test shows whether any of the deletions
        // went through.
        for (int lote : {12, 13}) {
            Q_Lote.Append();
            Q_Lote.FieldByName(QStringLiteral("LOTE")).SetAsInteger(lote);
            Q_Lote.Post();
        }
        DS_Lote.SetDataSet(&Q_Lote);
        DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetBounds(0, 0, 300, 200);
        DBGrid1->SetDataSource(&DS_Lote);
    }
    db::MemTable Q_Lote;
    db::DataSource DS_Lote;
    ui::TDBGrid* DBGrid1;
};

TEST_F(TraducaoGridTest, ArquivoCarregadoTraduzOsTextosDaGrade) {
    auto* form = ui::Create<TF_GradeTraduzida>();
    form->Show();
    // The keys go to QApplication::focusWidget(), which is null unless a window is active and one
    // of its widgets has the focus.
    QApplication::setActiveWindow(form);
    form->DBGrid1->SetFocus();
    ui::ScriptedSeam seam;
    // The answer is scripted before the key is pressed because the question is asked while the key
    // is being handled. Cancelling keeps the record, so the same grid can ask again.
    const auto excluiComCtrlDel = [&seam] {
        seam.AnswerMessage(ui::mrCancel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    };
    {
        // The inner block ends the module's life before the third key press, while form and grid
        // live on.
        TDataModule_Library modulo;
        // What the create handler does with the file beside the host.
        modulo.cxLocalizer.LoadFromFile(escreve(QStringLiteral("[Portuguese]\nGridDeleteConfirmation=Excluir registro?\n"
                                                               "[Spanish]\nGridDeleteConfirmation=¿Borrar el registro?\n")));
        modulo.cxLocalizer.SetLanguageIndex(1);
        excluiComCtrlDel();  // loaded, not yet active
        modulo.cxLocalizer.SetActive(true);
        excluiComCtrlDel();
    }
    excluiComCtrlDel();  // the data module is gone: the grid's own text again

    // One text per key press: loaded but inactive, active with section 1, and after the module's
    // destruction. Only the second may be Spanish.
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Excluir registro?"), QStringLiteral("¿Borrar el registro?"),
                                         QStringLiteral("Excluir registro?")}));
    EXPECT_EQ(form->Q_Lote.RecordCount(), 2);
    form->Free();
}

}  // namespace
