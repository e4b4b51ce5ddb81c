#include "src/frame/U_Biblioteca.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/report/TextPreviewWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/C_PesquisaGlobal5Report.h"
#include "src/frame/U_Datamodule_Library.h"
#include "src/frame/U_Erro.h"
#include "src/frame/U_ORBEX.h"

namespace faturamento {

namespace {

bool& bibliotecaInicializada()
{
    static bool inicializada = false;
    return inicializada;
}

std::function<QDateTime()>& bibliotecaRelogioEstacao()
{
    static std::function<QDateTime()> relogio;
    return relogio;
}

// The application object the module created because the host had none.
std::unique_ptr<QApplication>& bibliotecaAplicacaoPropria()
{
    static std::unique_ptr<QApplication> aplicacao;
    return aplicacao;
}

void bibliotecaGaranteAplicacao()
{
    if (QCoreApplication::instance() != nullptr) {
        // A host without windows of its own cannot show the module's: Qt allows one
        // application object per process.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            throw std::runtime_error("O módulo de faturamento precisa de uma aplicação com janelas (QApplication) no host.");
        return;
    }
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char nome[] = "faturamento";
    static char* argv[] = {nome, nullptr};
    bibliotecaAplicacaoPropria() = std::make_unique<QApplication>(argc, argv);
}

// A global freed by LibExit: the global goes to none before the object goes away.
template <class T>
void bibliotecaLibera(T*& global)
{
    T* objeto = global;
    global = nullptr;
    delete objeto;
}

template <class F>
void bibliotecaLiberaForm(F*& global)
{
    F* form = global;
    global = nullptr;
    if (form)
        form->Free();
}

// Wall-clock milliseconds, whatever zone each clock reports in: the server's clock has
// no zone, the workstation's is local.
qint64 bibliotecaRelogioMs(const QDateTime& momento)
{
    return QDateTime(momento.date(), momento.time(), Qt::UTC).toMSecsSinceEpoch();
}

}  // namespace

void InicializaModulo()
{
    if (bibliotecaInicializada())
        return;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;  // DBSync creates the application object first
    bibliotecaInicializada() = true;

    // The data module comes first: a dataset of ours is bound to its session when it is
    // created (the search dialogs own queries on "Data_Base"), where the original bound
    // it by name only when it opened. The rest keeps the original order.
    DataModule_Library = new TDataModule_Library();
    F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
    F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    F_PesquisaGlobal5Report = ui::Create<TF_PesquisaGlobal5Report>(nullptr);
    F_Erro = ui::Create<TF_Erro>(nullptr);
    // The text pages of the slip screens preview in the module's own window.
    report::installTextPreviewWindow();
    // The short date format "dd/mm/yyyy" is the module's own: every date it shows or
    // types goes through the data layer's Brazilian formatting, whatever the host's
    // locale, so the host's process-wide settings are left alone.
}

QString LeParametrosSessaoBDE(db::Database& database)
{
    QStringList linhas;
    {
        db::Query q(database);
        q.SQL = QStringList{QStringLiteral("select * from orbex.orbex_session where name like '*BDE*%' order by n_value")};
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QString nome = q.FieldByName(QStringLiteral("NAME")).AsString();
            nome.replace(QStringLiteral("*BDE*"), QString(), Qt::CaseSensitive);
            linhas.push_back(nome + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE")).AsString());
        }
    }
    db::Query q(database);
    q.SQL = QStringList{QStringLiteral("delete from orbex.orbex_session where name like '*BDE*%'")};
    q.ExecSQL();
    return linhas.join(QLatin1Char('\n'));
}

int IdiomaDosParametros(const QStringList& parametros)
{
    for (const QString& linha : parametros) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0 || linha.left(igual).trimmed().compare(QLatin1String("LANGUAGE"), Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const int idioma = linha.mid(igual + 1).trimmed().toInt(&ok);
        return ok ? idioma : 1;
    }
    return 1;
}

void DBSync(std::intptr_t handle)
{
    bibliotecaGaranteAplicacao();
    InicializaModulo();

    InstalaTratamentoErros();

    db::Database& database = DataModule_Library->Database1;
    // No dataset keeps rows read through the connection that is going away.
    database.CloseDataSets();
    database.Close();
    database.SetHandle(handle);

    const QString parametros = LeParametrosSessaoBDE(database);

    // The list is replaced while the handle stays adopted: taking it away and adopting
    // it again would give the host's connection a second session identity, and the
    // scratch rows written under the first would be out of the module's reach.
    database.Params = parametros.isEmpty() ? QStringList() : parametros.split(QLatin1Char('\n'));

    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(IdiomaDosParametros(database.Params));
}

void Fronteira(const char* rotina, const std::function<void()>& corpo, bool comJanela) noexcept
{
    std::exception_ptr falha;
    try {
        corpo();
        return;
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        if (comJanela && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            ui::Guard([&falha] { std::rethrow_exception(falha); });
            return;
        }
        try {
            std::rethrow_exception(falha);
        } catch (const db::EAbort&) {
        } catch (const std::exception& erro) {
            std::fprintf(stderr, "faturamento: %s: %s\n", rotina, qPrintable(ui::ExceptionMessage(erro)));
        }
    } catch (...) {
        std::fprintf(stderr, "faturamento: %s: erro desconhecido\n", rotina);
    }
}

bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& estacao)
{
    constexpr qint64 tresHorasMs = 3LL * 60 * 60 * 1000;  // 0.125 day
    const qint64 s = bibliotecaRelogioMs(servidor);
    const qint64 e = bibliotecaRelogioMs(estacao);
    return !(s - tresHorasMs > e || s + tresHorasMs < e);
}

void setRelogioEstacao(std::function<QDateTime()> relogio)
{
    bibliotecaRelogioEstacao() = std::move(relogio);
}

void Ex_F_Faturamento(bool modal)
{
    bibliotecaGaranteAplicacao();
    InicializaModulo();

    // The window is the application's: a modal one is freed here, one shown without
    // waiting stays until the user's session ends (FinalizaModulo).
    QPointer<TF_FaturamentoEntrada> janela = ui::Create<TF_FaturamentoEntrada>(nullptr);
    try {
        // ExibeFaturamento: both clocks are read in either mode.
        const QDateTime servidor = DataHoraServidor();
        const auto& relogio = bibliotecaRelogioEstacao();
        const QDateTime estacao = relogio ? relogio() : QDateTime::currentDateTime();

        if (!modal) {
            janela->Show();
            return;
        }
        if (!RelogiosCompativeis(servidor, estacao))
            ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                           ui::MsgDlgType::Warning, ui::mbOK);
        else
            janela->ShowModal();
    } catch (...) {
        // A window that failed to open is not left behind.
        if (janela)
            janela->Free();
        throw;
    }
    if (janela)
        janela->Free();
}

void LibExit()
{
    // The error window goes: failures fall back to the plain message.
    RemoveTratamentoErros();
    bibliotecaLiberaForm(F_PesquisaGlobal);
    bibliotecaLiberaForm(F_PesquisaGlobal2);
    bibliotecaLiberaForm(F_PesquisaGlobal5);
    bibliotecaLiberaForm(F_Erro);
    bibliotecaLibera(DataModule_Library);
    // A later DBSync (a host that loads the module again without unloading it) starts
    // over; the report search dialog left here goes at unload.
    bibliotecaInicializada() = false;
}

void FinalizaModulo()
{
    if (QCoreApplication::instance() == nullptr)
        return;  // the host's application object is gone already: nothing can be freed safely
    // Every form in the process is the module's: the host has no forms of this kind.
    // A form may free the forms it owns with itself, so each is looked at again first.
    std::vector<QPointer<QWidget>> janelas;
    for (QWidget* janela : QApplication::topLevelWidgets())
        janelas.emplace_back(janela);
    for (const QPointer<QWidget>& janela : janelas) {
        if (auto* form = dynamic_cast<ui::TForm*>(janela.data()))
            form->Free();
    }
    F_PesquisaGlobal5Report = nullptr;
    F_FaturamentoEntrada = nullptr;
    bibliotecaAplicacaoPropria().reset();
    bibliotecaInicializada() = false;
}

}  // namespace faturamento
