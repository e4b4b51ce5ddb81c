#pragma once

// The purchase-order list opened hidden on one order of the demo plant (company 1),
// on the module's session as the plant's login "operador", with its editor driven
// through the scripted seam; shared by the tests of the order's save and header.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

inline void executaNaSessao(const QString& sql) {
    db::Query q(db::Data_Base());
    q.SQL = {sql};
    q.ExecSQL();
}

class GravacaoOrdemCompra : public ::testing::Test {
public:
    GravacaoOrdemCompra() : base(TestDatabase::Template::Demo) {}

    void SetUp() override {
        sessao = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        sessao->Params = base.connectionParams();
        sessao->Open();
        executaNaSessao(QStringLiteral("SET ROLE orbex_user"));
        executaNaSessao(QStringLiteral("call orbex.set_nls_parameters()"));
        executaNaSessao(QStringLiteral("call orbex.pkg_orbex__set_empresa(1)"));
    }
    void TearDown() override {
        setServerClock({});
        if (lista != nullptr) lista->Free();
        lista = nullptr;
    }

    void abreLista(qint64 ordem) {
        lista = ui::Create<TF_OrdemCompra>(nullptr);
        lista->Q_Empresa.Open();
        lista->Q_Empresa.Locate(QStringLiteral("codigo_empresa"), 1);
        lista->Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        lista->Q_Parametro_Compra.Open();
        db::Query& q = lista->MainTable;
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
        for (const char* zero : {"ID_LINHA_PRODUCAO", "ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                                 "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
            q.ParamByName(QString::fromUtf8(zero)).SetAsInteger(0);
        q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
        q.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
        for (int i = 0; i < 6; ++i)
            q.ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1)).SetAsString(QString::fromUtf8(situacoes[i]));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        lista->form = QStringLiteral("O");
    }

    db::Field& campo(const char* nome) { return lista->MainTable.FieldByName(QString::fromUtf8(nome)); }
    void edita() {
        if (lista->MainTable.State() == db::DataSetState::Browse) lista->MainTable.Edit();
    }

    // Posts the list's row directly, as the list's own operations do; true when saved.
    bool posta() {
        try {
            lista->MainTable.Post();
            lista->MainTable.ApplyUpdates();
            lista->MainTable.CommitUpdates();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }

    // Saves through the editor (its transaction); `altera` changes the row in the
    // shown editor, `confere` looks at the editor right after the refused or accepted
    // save. The messages of the save alone are kept in `mensagens`.
    void gravaNoEditor(const std::function<void()>& altera,
                       const std::function<void(TF_OrdemCompraDetalhe&)>& confere = {}) {
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
            edita();
            altera();
            const size_t antes = seam.messages.size();
            // The click is the handler itself: the silent abort that the window's edge
            // swallows reaches the test.
            try {
                d.B_Grava->Click();
            } catch (const db::EAbort&) {
            }
            mensagens.assign(seam.messages.begin() + static_cast<std::ptrdiff_t>(antes), seam.messages.end());
            estadoDepois = lista->MainTable.State();
            if (confere) confere(d);
            if (d.isVisible()) {
                seam.AnswerMessage(ui::mrNo);
                // The refusal left the focus on a code edit whose own leave check may
                // refuse the close as well; the editor is freed all the same.
                try {
                    d.B_Sair->Click();
                } catch (const db::EAbort&) {
                }
            }
            return static_cast<int>(ui::mrNone);
        });
        try {
            lista->B_Altera->Click();
        } catch (const db::EAbort&) {
            // a leave check refusing as the editor goes; what the save did is checked above
        }
    }

    qint64 nova(const QString& sql) const { return base.scalar(sql).toLongLong(); }
    QVariant valor(const QString& sql) const { return base.scalar(sql); }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    TF_OrdemCompra* lista = nullptr;
    std::vector<ui::Message> mensagens;
    db::DataSetState estadoDepois = db::DataSetState::Inactive;
};

inline qint64 entidadeDaOrdem(const TestDatabase& base, qint64 ordem) {
    return base.scalar(QStringLiteral("select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                           .arg(ordem))
        .toLongLong();
}

inline qint64 fazendaDaOrdem(const TestDatabase& base, qint64 ordem) {
    return base.scalar(QStringLiteral("select id_propriedade_rural from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                           .arg(ordem))
        .toLongLong();
}

// A second farm of the order's farmer.
inline qint64 outraFazenda(const TestDatabase& base, qint64 ordem, const QString& car = QStringLiteral("MS-CAR-2")) {
    const qint64 fazenda = base.scalar(QStringLiteral("select max(id_propriedade_rural) + 1 from orbex_pec.propriedade_rural")).toLongLong();
    base.exec(QStringLiteral("insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, numero_car) "
                             "values (%1, %2, 'Fazenda Nova %1', '%3')")
                  .arg(fazenda)
                  .arg(entidadeDaOrdem(base, ordem))
                  .arg(car));
    return fazenda;
}

}  // namespace testsupport
