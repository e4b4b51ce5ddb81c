#pragma once

// The fixture of the receivable tests on the demo plant: a fresh clone, the module's
// session as "operador" in company 1, the search dialogs, the scripted seam, and the
// title list opened hidden on one key as the callers open it (the write-off tests open
// their own screen beside it).

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

class TituloReceberTeste : public ::testing::Test {
protected:
    void SetUp() override {
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista != nullptr) lista->Free();
        nota_saida::Libera();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        F_PesquisaGlobal5 = nullptr;
    }

    qint64 conta(const QString& sql) const { return banco.scalar(sql).toLongLong(); }
    QVariant valor(const QString& sql) const { return banco.scalar(sql); }

    // The list hidden on one key (-1: none), statuses "S".
    void abreLista(qint64 chave, qint64 empresa = 0) {
        lista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
        db::Query& q = lista->Q_Titulo_Receber;
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.Open();
    }
    template <class Form>
    void quandoMostrar(std::function<int(Form&)> passos) {
        seam.OnShowModal([passos](QWidget& janela) { return passos(dynamic_cast<Form&>(janela)); });
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_Titulo_Receber_Novo* lista = nullptr;
};

}  // namespace testsupport
