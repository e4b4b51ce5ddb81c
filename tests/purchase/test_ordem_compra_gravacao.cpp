// The guard of every save of a purchase order: the refusals of the order row's
// before-post checks with their texts, kinds of box and focused control, the carry-over
// of a new farmer or farm into the receipts and producer invoices (undone when a later
// check refuses), the registration lookup of company farmers against a fake e-doc
// manager, the billed lots, the slaughter-date window under a fixed server clock, the
// calendar row and caption, the price table of a new order, the receiving farm, the
// delete guard and the checks of closing and reopening.
//
// Scenario map. Demo plant, company 1 (EU export on, a buyer required). Each test
// builds its order (OrdemCompraBuilder: a natural-person farmer with one farm, a buyer,
// the procedência "MI", slaughter today) and changes what its case needs.

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/OrdemCompraBuilder.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::FakeHttpServer;
using testsupport::OrdemCompraBuilder;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

void executaNaSessao(const QString& sql) {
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
                d.B_Sair->Click();
            }
            return static_cast<int>(ui::mrNone);
        });
        lista->B_Altera->Click();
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

qint64 entidadeDaOrdem(const TestDatabase& base, qint64 ordem) {
    return base.scalar(QStringLiteral("select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                           .arg(ordem))
        .toLongLong();
}

qint64 fazendaDaOrdem(const TestDatabase& base, qint64 ordem) {
    return base.scalar(QStringLiteral("select id_propriedade_rural from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                           .arg(ordem))
        .toLongLong();
}

// A second farm of the order's farmer.
qint64 outraFazenda(const TestDatabase& base, qint64 ordem, const QString& car = QStringLiteral("MS-CAR-2")) {
    const qint64 fazenda = base.scalar(QStringLiteral("select max(id_propriedade_rural) + 1 from orbex_pec.propriedade_rural")).toLongLong();
    base.exec(QStringLiteral("insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, numero_car) "
                             "values (%1, %2, 'Fazenda Nova %1', '%3')")
                  .arg(fazenda)
                  .arg(entidadeDaOrdem(base, ordem))
                  .arg(car));
    return fazenda;
}

// ---------------------------------------------------------------------------------
// Refusals: text, kind of box, focused control; the row stays in edit and unsaved.

struct Recusa {
    const char* nome;
    // Prepares the plant for the order (SQL run before the list opens; %1 the order,
    // %2 its farmer entity, %3 its farm).
    const char* preparo;
    // Changes the row in the editor.
    std::function<void(GravacaoOrdemCompra&)> altera;
    std::string texto;
    ui::MsgDlgType tipo;
    const char* legenda;  // "Atenção" for the Atenção boxes
    const char* foco;     // the control that gets the focus, or nullptr
};

class RecusaDaGravacao : public GravacaoOrdemCompra, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaDaGravacao, MostraFocaEDeixaALinhaEmEdicao) {
    const Recusa& caso = GetParam();
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 10, 18, 300).cria();
    const qint64 entidade = entidadeDaOrdem(base, ordem);
    const qint64 fazenda = fazendaDaOrdem(base, ordem);
    if (caso.preparo[0] != '\0') {
        QString sql = QString::fromUtf8(caso.preparo);
        sql.replace(QStringLiteral("%1"), QString::number(ordem))
            .replace(QStringLiteral("%2"), QString::number(entidade))
            .replace(QStringLiteral("%3"), QString::number(fazenda));
        base.exec(sql);
    }
    const QVariant observacaoAntes = valor(QStringLiteral("select observacao from orbex_pec.ordem_compra_gado where "
                                                          "id_ordem_compra_gado = %1").arg(ordem));
    abreLista(ordem);
    QString focado;
    gravaNoEditor(
        [&] {
            campo("Observação").SetAsString(QStringLiteral("tentativa"));
            caso.altera(*this);
        },
        [&](TF_OrdemCompraDetalhe& d) {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.DBEdit2, d.DBEdit3, d.DBEdt_Procedencia,
                                                                       d.AdrockDBDateTimeEdit2})
                if (c->Focused()) focado = c->Name();
        });
    const QString codigo = valor(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = %1").arg(entidade)).toString();
    QString esperado = QString::fromStdString(caso.texto);
    esperado.replace(QStringLiteral("{ordem}"), QString::number(ordem))
        .replace(QStringLiteral("{codigo}"), codigo)
        .replace(QStringLiteral("{nome}"), QStringLiteral("Pecuarista de Teste ") + codigo);
    ASSERT_EQ(mensagens.size(), 1u) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(mensagens[0].text, esperado);
    EXPECT_EQ(mensagens[0].type, caso.tipo);
    EXPECT_EQ(mensagens[0].caption.toStdString(), std::string(caso.legenda));
    if (caso.foco != nullptr) {
        EXPECT_EQ(focado.toStdString(), std::string(caso.foco));
    }
    EXPECT_EQ(estadoDepois, db::DataSetState::Edit);
    EXPECT_EQ(valor(QStringLiteral("select observacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)),
              observacaoAntes);
}

void nulo(GravacaoOrdemCompra& g, const char* nome);

INSTANTIATE_TEST_SUITE_P(
    Passos, RecusaDaGravacao,
    ::testing::Values(
        Recusa{"EscalaFechadaNaoTrocaAFazenda",
               "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, data_fechamento)"
               " values (nextval('orbex_pec.sq_lote_abate'), %1, 1, current_date);"
               "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, numero_car)"
               " values (%3 + 1000, %2, 'Fazenda Dois', 'CAR')",
               [](GravacaoOrdemCompra& g) {
                   g.campo("ID_PROPRIEDADE_RURAL").SetAsFloat(g.campo("ID_PROPRIEDADE_RURAL").AsFloat() + 1000);
               },
               "ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel "
               "alterar Pecuarista e Propriedade Rural.",
               ui::MsgDlgType::Warning, "", nullptr},
        Recusa{"SemPecuarista", "", [](GravacaoOrdemCompra& g) { nulo(g, "Código Pecuarista"); },
               "ATENÇÃO! É necessário informar o Pecuarista!", ui::MsgDlgType::Warning, "", "DBEdit2"},
        Recusa{"SemPropriedade", "", [](GravacaoOrdemCompra& g) { nulo(g, "ID_PROPRIEDADE_RURAL"); },
               "ATENÇÃO! É necessário informar a Propriedade Rural!", ui::MsgDlgType::Warning, "", "DBEdit3"},
        Recusa{"RecebimentoDoPecuaristaPrincipal",
               "insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_entidade_proprietario,"
               " id_propriedade_rural, pecuarista_principal) values (nextval('orbex_pec.sq_recebimento_gado'), %1, %2, %3, 1)",
               [](GravacaoOrdemCompra&) {},
               "Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou Propriedade da Ordem de "
               "Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!",
               ui::MsgDlgType::Warning, "Atenção", nullptr},
        Recusa{"FazendaDeOutroProdutor", "", [](GravacaoOrdemCompra& g) {
                   g.campo("ID_PROPRIEDADE_RURAL").SetAsInteger(301);
               },
               "ATENÇÃO! A proriedade rural informada não pertence a este produtor.", ui::MsgDlgType::Warning, "", nullptr},
        Recusa{"TodosOsLotesFaturados",
               "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, data_liberacao_fat)"
               " values (nextval('orbex_pec.sq_lote_abate'), %1, 1, current_date);"
               "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado)"
               " values (nextval('orbex_pec.sq_acerto'), %1, localtimestamp(0), 0);"
               "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
               " values (nextval('orbex_pec.sq_acerto') + 5000, currval('orbex_pec.sq_acerto'), currval('orbex_pec.sq_lote_abate'))",
               [](GravacaoOrdemCompra&) {}, "Operação não Permitida!\r\nOrdem de Compra Faturada!", ui::MsgDlgType::Warning, "",
               nullptr},
        Recusa{"FazendaBloqueada",
               "insert into orbex_pec.historico_bloqueio_propriedade (id_historico_bloqueio_propriedade, id_propriedade_rural,"
               " data, tipo, motivo) values (900, %3, current_date - 1, 'L', 'Liberada'),"
               " (901, %3, current_date, 'B', 'Embargo do IBAMA')",
               [](GravacaoOrdemCompra&) {}, "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo do IBAMA",
               ui::MsgDlgType::Warning, "Atenção", nullptr},
        Recusa{"FazendaDoRecebimentoBloqueada",
               "insert into orbex_pec.historico_bloqueio_propriedade (id_historico_bloqueio_propriedade, id_propriedade_rural,"
               " data, tipo, motivo, situacao_aprovacao) values (902, 301, current_date, 'B', 'Sem GTA', 'P')",
               [](GravacaoOrdemCompra& g) { g.campo("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(301); },
               "Atenção! Propriedade Rural Bloqueada!\rMotivo: Sem GTA", ui::MsgDlgType::Warning, "Atenção", nullptr},
        Recusa{"SemCadastroAmbiental",
               "update orbex_pec.parametro_ordem_compra_gado set valida_cadast_ambiental_rural = 1 where codigo_empresa = 1",
               [](GravacaoOrdemCompra&) {},
               "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Cadastro Ambiental.",
               ui::MsgDlgType::Warning, "", nullptr},
        Recusa{"SemComprador", "", [](GravacaoOrdemCompra& g) { nulo(g, "Código Funcionário"); },
               "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Comprador Informado.",
               ui::MsgDlgType::Warning, "", nullptr},
        Recusa{"AbateDeTerceiroSemAlmoxarifado", "update orbex_pec.ordem_compra_gado set tipo_abate = 'T' where id_ordem_compra_gado = %1",
               [](GravacaoOrdemCompra&) {},
               "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista {codigo} - {nome}",
               ui::MsgDlgType::Warning, "", "DBEdit2"},
        Recusa{"RastreabilidadeSemProcedencia", "update orbex.config_orbex set utiliza_rastreabilidade = 1",
               [](GravacaoOrdemCompra& g) {
                   nulo(g, "SIGLA");
                   nulo(g, "ID_DESTINO_ABATE");
               },
               "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório informar a "
               "procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!",
               ui::MsgDlgType::Warning, "", "DBEdt_Procedencia"},
        Recusa{"UniaoEuropeiaSemProcedencia", "", [](GravacaoOrdemCompra& g) { nulo(g, "ID_DESTINO_ABATE"); },
               "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União Européia\" marcado.\rÉ "
               "obrigatório informar a PROCEDÊNCIA neste caso.",
               ui::MsgDlgType::Warning, "", "DBEdt_Procedencia"},
        Recusa{"AssessorInativo", "update orbex_ven.entidade set ativa = 0 where id_entidade = 202",
               [](GravacaoOrdemCompra& g) { g.campo("ID_ENTIDADE_ACESSOR").SetAsInteger(202); },
               "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               ui::MsgDlgType::Error, "", nullptr},
        Recusa{"PecuaristaInativo", "update orbex_ven.entidade set ativa = 0 where id_entidade = %2", [](GravacaoOrdemCompra&) {},
               "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               ui::MsgDlgType::Error, "", nullptr},
        Recusa{"ProcedenciaComRecebimentoSemConferencia",
               "insert into orbex_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura, documentacao_aceita)"
               " values (77, 0);"
               "insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_recebimento_gado_assinatura)"
               " values (nextval('orbex_pec.sq_recebimento_gado'), %1, 77)",
               [](GravacaoOrdemCompra& g) {
                   g.campo("ID_DESTINO_ABATE").SetAsInteger(2);
                   g.campo("SIGLA").SetAsString(QStringLiteral("UE"));
               },
               "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra {ordem} possui Recebimento sem "
               "Conferência de Assinatura ou com a Documentação Recusada.",
               ui::MsgDlgType::Warning, "", nullptr},
        Recusa{"FazendaDoRecebimentoIgualANegociada", "",
               [](GravacaoOrdemCompra& g) {
                   g.campo("ID_PROPRIEDADE_RURAL_RECEB").SetValue(g.campo("ID_PROPRIEDADE_RURAL").Value());
               },
               "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!",
               ui::MsgDlgType::Error, "", nullptr}),
    [](const auto& caso) { return std::string(caso.param.nome); });

void nulo(GravacaoOrdemCompra& g, const char* nome) { g.campo(nome).SetValue(QVariant()); }

}  // namespace
