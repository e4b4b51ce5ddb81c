// The purchase order behind a settlement: the order list working without its window,
// the one-order opening that the incoming billing uses, the order's editor in both
// modes, the modification of an approved or received order and the
// re-authentication dialog, on the module's session as the plant's login
// "operador" (company 1).
//
// Scenario map. Demo plant: 24547 is a received order of today with one lot, no
// settlement; 24561 an approved order with lots, no receipt. Other orders are built
// per test (OrdemCompraBuilder): a situation, items, lots with price rows, receipts
// and settlements as each case needs.

#include <QApplication>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "tests/support/OrdemCompraBuilder.h"
#include "tests/support/QtPrint.h"
#include "tests/support/SenhaLogin.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::OrdemCompraBuilder;
using testsupport::PrecoLote;
using testsupport::TestDatabase;

// Looks the password up by login name, so no demo password is spelled out here. Callers that
// depend on it assert first that it is not empty.
QString senhaDe(const QString& usuario) { return testsupport::senhaDoLogin(usuario); }

// Runs on the module's own connection, not on the test database object's. Role and session
// variables belong to one connection, so setup that the windows must see has to go through here,
// and the session must already be open.
void executa(const QString& sql) {
    db::Query q(db::Data_Base());
    q.SQL = {sql};
    q.ExecSQL();
}

// Fixture shared by every group below: a test database, the module's session opened on it, the
// scripted seam that answers messages and drives modal windows, and one hidden order list. A test
// builds its order, opens the list on it and then drives the editor or dialog through the seam.
class OrdemCompra : public ::testing::Test {
protected:
    // The default argument lets TEST_F construct the fixture without arguments, while a derived
    // fixture can still ask for another template.
    explicit OrdemCompra(TestDatabase::Template modelo = TestDatabase::Template::Demo) : base(modelo) {}

    void SetUp() override { abreSessao(base.connectionParams()); }
    // The list goes before the members are destroyed, because its queries still work on the
    // session. A test that frees the list itself must set the pointer to null, or it would be
    // freed twice here.
    void TearDown() override {
        if (lista != nullptr) lista->Free();
        lista = nullptr;
    }
    // Also used in the middle of a test to change login. The old session is destroyed first:
    // assigning the new one directly would construct a second "Data_Base" while the first still
    // existed.
    void abreSessao(const QStringList& parametros) {
        sessao.reset();
        sessao = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        sessao->Params = parametros;
        sessao->Open();
        // The role is set before the two calls, so they run with its rights. SET ROLE changes
        // current_user and leaves session_user as the login, which lets the checks still tell who
        // is working.
        executa(QStringLiteral("SET ROLE orbex_user"));
        executa(QStringLiteral("call orbex.set_nls_parameters()"));
        // Puts the session on company 1, the company the parameter updates in these tests refer
        // to.
        executa(QStringLiteral("call orbex.pkg_orbex__set_empresa(1)"));
    }

    // The list opened hidden on one order, in any situation, as the list shown as a
    // screen would hold it ('O').
    void abreLista(qint64 ordem) {
        // The company comes from the order itself, so the caller needs to know nothing but the
        // order's number.
        const qint64 empresa = base.scalar(QStringLiteral("select codigo_empresa from orbex_pec.ordem_compra_gado "
                                                          "where id_ordem_compra_gado = %1").arg(ordem)).toLongLong();
        // Created without an owner, so nothing else frees it: TearDown or the test must. Calling
        // abreLista again without freeing first would lose the earlier list.
        lista = ui::Create<TF_OrdemCompra>(nullptr);
        lista->Q_Empresa.Open();
        // The purchase parameters depend on the company, so the parameter has to be set before the
        // query opens.
        lista->Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
        lista->Q_Parametro_Compra.Open();
        db::Query& q = lista->MainTable;
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
        // These filters get 0 and the order is still found, whatever its farmer or production
        // line: zero leaves a filter open. The order's number, set next, is what narrows the list
        // to one row.
        for (const char* zero : {"ID_LINHA_PRODUCAO", "ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                                 "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
            q.ParamByName(QString::fromUtf8(zero)).SetAsInteger(0);
        q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
        q.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        // Every situation is passed, so the order is found whichever one it has. The parameters
        // count from 1: i = 0 fills SITUACAO1 with "PE" and i = 5 fills SITUACAO6 with "CA".
        const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
        for (int i = 0; i < 6; ++i)
            q.ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1)).SetAsString(QString::fromUtf8(situacoes[i]));
        q.Open();
        // The editor behaves differently by this letter. The opening for the billing holds "F"
        // here, and the tests of the two modes expect different tabs and locks.
        lista->form = QStringLiteral("O");
    }

    // Opens the editor on the list's row; `passo` drives it while it is shown.
    void editaNaLista(std::function<void(TF_OrdemCompraDetalhe&)> passo) {
        // The cast is to a reference, so a window of another type throws instead of being driven
        // by mistake. The step is copied into the handler, which therefore does not depend on this
        // function's parameter.
        seam.OnShowModal([passo](QWidget& janela) {
            passo(dynamic_cast<TF_OrdemCompraDetalhe&>(janela));
            // mrNone leaves the result to the buttons the step clicked. In the login tests the
            // same return value still ends in mrOk or mrCancel.
            return static_cast<int>(ui::mrNone);
        });
        // The step has to be registered before this click, because the editor is shown and closed
        // inside it. Steps may therefore capture the test's local variables by reference.
        lista->B_Altera->Click();
    }

    // What the save asks of every order (farmer, farm, buyer), read from the list's
    // current row and written into a new one.
    using Partes = std::vector<std::pair<QString, QVariant>>;
    // Takes copies of the values. It must be called before the insert, which moves the current row
    // to the new, still unfilled order.
    Partes partesDaLinha() const {
        Partes partes;
        for (const char* nome : {"Código Pecuarista", "Pecuarista", "ID_PECUARISTA", "ID_ENTIDADE_PROPRIETARIO",
                                 "ID_PROPRIEDADE_RURAL", "Código Funcionário"})
            partes.emplace_back(QString::fromUtf8(nome), lista->MainTable.FieldByName(QString::fromUtf8(nome)).Value());
        return partes;
    }
    // Writes to the current row by field name, so the list must already be inserting or editing.
    void preenche(const Partes& partes) {
        for (const auto& [nome, v] : partes) lista->MainTable.FieldByName(nome).SetValue(v);
    }

    // Reads through the test database object, not through the list, so it shows what is stored and
    // not what the row on screen holds.
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    // A null turns into 0 through toLongLong, so an expected 0 does not tell a null from a stored
    // zero. Tests that care about the difference use valor or the field's own value.
    qint64 conta(const QString& sql) const { return base.scalar(sql).toLongLong(); }
    // Read on the module's connection because the value is the session's own state; another
    // connection would answer with its own. The tests expect "1" while the editor is open and "0"
    // once the save has closed it.
    QString variavelGeracao() const {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT orbex_pec.pkg_lote_abate_preco__g_gerar_registros() V")};
        q.Open();
        return q.FieldByName(QStringLiteral("V")).AsString();
    }

    // Declared before the session on purpose: members are destroyed in reverse order, so the
    // session closes before its database goes away.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    // A plain pointer, because the window is released with Free. Null means that no list is open.
    TF_OrdemCompra* lista = nullptr;
};

// ---------------------------------------------------------------------------------
// The order list without its window.

TEST_F(OrdemCompra, ListaLeALinhaDaOrdemComOsNomesQueAsTelasUsam) {
    // Two items, two weighings and 120 km of freight, so that the computed columns checked below
    // have something to add up and multiply.
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).item(1, 10, 18, 300).item(2, 5, 14, 280)
                             .coluna(QStringLiteral("negociacao_mercado_futuro"), 1).pesagem().pesagem()
                             .coluna(QStringLiteral("km_frete"), 120).cria();
    abreLista(ordem);
    db::Query& q = lista->MainTable;
    // An assertion that stops the test, since every check below reads the current row.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger(), ordem);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Situação")).AsString(), "AP");
    EXPECT_EQ(q.FieldByName(QStringLiteral("Descrição Situação")).AsString(), "Aprovada");
    // 10 x 18 x 300 + 5 x 14 x 280.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("Valor Total")).AsFloat(), 73600.0);
    // The formatted text uses the point for thousands and the comma for decimals, so this also
    // depends on the number format being set up.
    EXPECT_EQ(q.FieldByName(QStringLiteral("Valor Total")).DisplayText(), "73.600,00");
    // Each weighing counts as one trip, so two of them give 2 trips and 2 x 120 = 240 km.
    EXPECT_EQ(q.FieldByName(QStringLiteral("Viagens")).AsInteger(), 2);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("Total Km")).AsFloat(), 240.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(), "123.456.789-09");
    EXPECT_EQ(q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString(), "Não Solicitado");
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).AsString(), "P");
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO")).AsString(), "Pendente");
    EXPECT_EQ(q.FieldByName(QStringLiteral("campo_resource")).AsInteger(), 0);
    // The cell is ready-made markup, so the checks look for fragments and leave the rest free. In
    // the farmer's fragment, "Pec: " takes 5 characters and "Pecuarista de Teste " with its last
    // blank takes 20, which makes the 25 of the cut.
    const QString html = q.FieldByName(QStringLiteral("NUMERO_DESCRICAO_OC")).AsString();
    EXPECT_THAT(html.toStdString(), testing::HasSubstr("clYellow\">Não Solicitado"));
    EXPECT_THAT(html.toStdString(), testing::HasSubstr(QStringLiteral("O.C: Nº %1").arg(ordem).toStdString()));
    // A futures negotiation without an answer counts as pending.
    EXPECT_THAT(html.toStdString(), testing::HasSubstr("#FFF493"));
    // "Pec: " and the name cut at 25 characters together.
    EXPECT_THAT(html.toStdString(), testing::HasSubstr(">Pec: Pecuarista de Teste <"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PESO_ORIGEM")).DisplayFormat, "##,###,##0.000");
}

TEST_F(OrdemCompra, NovaOrdemRecebeOsValoresIniciais) {
    // The list needs an order to open on. This one also supplies the farmer, farm and buyer, and
    // is itself counted among the day's orders.
    const qint64 hoje1 = OrdemCompraBuilder(base).cria();
    abreLista(hoje1);
    // The production line expected below is read from this query's current row, so it has to stand
    // on company 1.
    lista->Q_Empresa.Locate(QStringLiteral("codigo_empresa"), 1);
    // Counted before the insert: with n orders already on the day, the new one is expected at row
    // n, counting from 0.
    const qint64 mesmoDia = conta(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado where data_abate = current_date"));
    // Looks at the sequence without drawing from it. Calling nextval here would use up the very
    // number the new order is expected to receive.
    const qint64 proximo = conta(QStringLiteral("select last_value + 1 from orbex_pec.sq_ordem_compra_gado"));
    const Partes partes = partesDaLinha();
    db::Query& q = lista->MainTable;
    // The insert is what fills the initial values. Nothing is set by the test until they have all
    // been checked.
    q.Insert();
    // The return type is written out because a plain lambda would return a copy of the field
    // instead of a reference to it.
    auto campo = [&q](const char* nome) -> db::Field& { return q.FieldByName(QString::fromUtf8(nome)); };
    // The number appears under two names, the displayed alias and the key, and both have to carry
    // the same value.
    EXPECT_EQ(campo("Número Ordem Compra").AsInteger(), proximo);
    EXPECT_EQ(campo("ID_ORDEM_COMPRA_GADO").AsInteger(), proximo);
    EXPECT_EQ(campo("Empresa").AsInteger(), 1);
    EXPECT_EQ(campo("ID_LINHA_PRODUCAO").AsInteger(), lista->Q_Empresa.FieldByName(QStringLiteral("id_linha_producao")).AsInteger());
    EXPECT_EQ(campo("Situação").AsString(), "PE");
    EXPECT_EQ(campo("Comprador").AsString(), "OPERADOR");
    for (const char* data : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
        EXPECT_EQ(campo(data).AsDateTime().date(), QDate::currentDate()) << data;
    for (const char* um : {"Peso Morto", "Pesar Balança", "Código Moeda", "VALOR_ICMS"}) EXPECT_EQ(campo(um).AsInteger(), 1) << um;
    EXPECT_EQ(campo("Tipo Frete").AsString(), "C");
    EXPECT_EQ(campo("TIPO_ABATE").AsString(), "P");
    for (const char* zero : {"Funrural", "ALIQUOTA_FUNRURAL", "Valor Total", "CABECA", "NEGOCIACAO_MERCADO_FUTURO", "RASTREADO"})
        EXPECT_EQ(campo(zero).AsFloat(), 0) << zero;
    // The next free row of the day's column.
    EXPECT_EQ(campo("campo_resource").AsInteger(), mesmoDia);

    // Stored through the update object, quoted aliases and all.
    preenche(partes);
    // Post ends the editing of the row, ApplyUpdates sends it to the database and CommitUpdates
    // then settles the pending changes, so the order of the three matters.
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // Joining with || gives null as soon as one part is null, so a single comparison also proves
    // that none of the three columns was left empty.
    EXPECT_EQ(valor(QStringLiteral("select situacao || '/' || tipo_frete || '/' || peso_morto from orbex_pec.ordem_compra_gado "
                                   "where id_ordem_compra_gado = %1")
                        .arg(proximo))
                  .toString(),
              "PE/C/1");
}

TEST_F(OrdemCompra, VerificaSituacaoPorSituacaoEChaves) {
    // One row of the decision table: the order's situation, the company's quota switch, the
    // argument given to the function and whether the order carries a modification. A null message
    // means that nothing may be shown.
    struct Caso {
        const char* situacao;
        int validarCota;
        bool validarRecebimento;
        bool modificacao;
        bool esperado;
        const char* mensagem;
    };
    // The rows differ by one condition at a time. An approved order is refused with the quota
    // switch off, but passes with the switch on or with a modification. A cancelled order is
    // refused even with the switch on. A received one is refused only when the receipt is to be
    // checked and the switch is off.
    const Caso casos[] = {
        {"PE", 0, true, false, true, nullptr},
        {"FE", 0, true, false, true, nullptr},
        {"AP", 0, true, false, false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"},
        {"AP", 1, true, false, true, nullptr},
        {"AP", 0, true, true, true, nullptr},
        {"CA", 1, true, false, false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"},
        {"AC", 0, false, false, false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"},
        {"RE", 0, true, false, false,
         "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!"},
        {"RE", 0, false, false, true, nullptr},
        {"RE", 1, true, false, true, nullptr},
    };
    for (const Caso& caso : casos) {
        // Names the row in any failure, since all of them run through the same lines.
        SCOPED_TRACE(testing::Message() << caso.situacao << " cota " << caso.validarCota << " recebimento "
                                        << caso.validarRecebimento << " modificação " << caso.modificacao);
        // Written for every row, including those with 0, because the value of the previous row is
        // still in the database. It must come before the list opens and reads the parameters.
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set validar_cota_oc = %1 where codigo_empresa = 1")
                      .arg(caso.validarCota));
        OrdemCompraBuilder construtor(base);
        construtor.situacao(QString::fromUtf8(caso.situacao));
        // The presence of a modification is what this case is about. Without it the order equals
        // the approved one that is refused.
        if (caso.modificacao) construtor.coluna(QStringLiteral("id_modifica_oc"), 7);
        abreLista(construtor.cria());
        // Cleared after the list is open, so that only messages of the call under test are
        // counted.
        seam.messages.clear();
        EXPECT_EQ(lista->VerificaSituacao(caso.validarRecebimento), caso.esperado);
        if (caso.mensagem == nullptr) {
            EXPECT_TRUE(seam.messages.empty());
        } else {
            // Stops here when the message is missing, since the next lines read element 0.
            // TearDown then still frees the list.
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(seam.messages[0].caption, "Atenção");
            EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
        }
        // Each row opens a list of its own, so this one is freed now. The null keeps TearDown from
        // freeing it again.
        lista->Free();
        lista = nullptr;
    }
}

// With the editor open, the company's negotiated-species switch (its parameters in the
// editor) also lets items into an approved order.
TEST_F(OrdemCompra, HabilitaBotaoIncluiPelaEspecieNegociadaDoDetalhe) {
    // The quota switch is turned off so that it cannot be the reason for the approval to pass; the
    // species switch alone makes the difference.
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set validar_cota_oc = 0 where codigo_empresa = 1;"
                             "update orbex_pec.parametros set validar_especie_negociada_oc = 1 where codigo_empresa = 1"));
    abreLista(OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).cria());
    // The same switch is already on in the database here. The answer is still no, because the
    // parameters that count are the ones loaded by the editor.
    EXPECT_FALSE(habilitaBotaoInclui());
    editaNaLista([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(habilitaBotaoInclui());
        EXPECT_TRUE(lista->VerificaSituacao(true));
        d.B_Sair->Click();
    });
    // Exactly one message also proves that VerificaSituacao gave no warning while the editor was
    // open.
    EXPECT_EQ(seam.messages.size(), 1u);  // the closing question of the rewritten description
}

TEST_F(OrdemCompra, InsereLogGravaOHistoricoDeAprovacao) {
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).cria();
    abreLista(ordem);
    // The number travels as a double, which holds whole numbers exactly up to 2^53, far above any
    // order number used here.
    lista->InsereLog(static_cast<double>(ordem), QStringLiteral("AP"));
    EXPECT_EQ(valor(QStringLiteral("select tipo || '/' || usuario from orbex_pec.historico_aprovacao_compra "
                                   "where id_ordem_compra_gado = %1")
                        .arg(ordem))
                  .toString(),
              "AP/OPERADOR");
}

// ---------------------------------------------------------------------------------
// Opening one order from another window.

TEST_F(OrdemCompra, OrdemQueNaoEstaRecebidaNaoAbreEditorNemCriaOrdem) {
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("PE")).cria();
    // Taken before the call, so that a new order created by mistake on an empty list would show up
    // in the comparison afterwards.
    const qint64 antes = conta(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado"));
    // The order exists but is only pending, so the refusal comes from its situation and not from a
    // wrong number.
    AbreOrdemCompra(nullptr, ordem, 1, 0);
    EXPECT_TRUE(seam.shownForms.empty());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("A Ordem de Compra %1 não foi encontrada entre as ordens recebidas: "
                                                    "somente uma ordem recebida pode ser aberta daqui.")
                                         .arg(ordem));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado")), antes);
    // A refused opening has to clean up too: neither global window pointer may stay behind for the
    // next caller to find.
    EXPECT_EQ(F_OrdemCompra, nullptr);
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
}

TEST_F(OrdemCompra, FaturamentoAbreOrdemDoDemoAlteraObservacaoEFecha) {
    const qint64 ordem = 24547;
    // The checks inside the handler run only if the editor is shown. Without this flag, an opening
    // that showed nothing would pass with none of them executed.
    bool passou = false;
    seam.OnShowModal([&](QWidget& janela) {
        auto& detalhe = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
        passou = true;
        EXPECT_EQ(F_OrdemCompra->form, "F");
        EXPECT_EQ(detalhe.Caption(), "Detalhe das Ordens de Compra de Matéria Prima");
        // The billing mode: no advances nor receipts, the lots loaded, the negotiation
        // locked, and approval never offered.
        EXPECT_FALSE(detalhe.TabSheet5->TabVisible());
        EXPECT_FALSE(detalhe.TabSheet9->TabVisible());
        EXPECT_TRUE(detalhe.TabSheet12->TabVisible());
        EXPECT_EQ(detalhe.PageControl2->ActivePage(), detalhe.TabSheet2);
        EXPECT_TRUE(detalhe.Q_LoteAbate.Active());
        EXPECT_EQ(detalhe.Q_LoteAbate.RecordCount(),
                  conta(QStringLiteral("select count(*) from orbex_pec.lote_abate where id_ordem_compra_gado = %1").arg(ordem)));
        // The casts give the controls one common type, which the braced list needs for the loop.
        // The name in the message tells which of them failed.
        for (ui::TControl* c : {static_cast<ui::TControl*>(detalhe.SpeedButton6), static_cast<ui::TControl*>(detalhe.SpeedButton13),
                                static_cast<ui::TControl*>(detalhe.SpeedButton15), static_cast<ui::TControl*>(detalhe.SpeedButton16),
                                static_cast<ui::TControl*>(detalhe.DBCheckBox5),
                                static_cast<ui::TControl*>(detalhe.AdrockDBDateTimeEdit1),
                                static_cast<ui::TControl*>(detalhe.AdrockDBDateTimeEdit2)})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        // The approval lock opens these two again (the company does not block an approved
        // negotiation), but the lots the billing loads come after it: the focused lot is
        // released for billing and in no live settlement, which locks the negotiation data.
        EXPECT_FALSE(detalhe.DBCheckBox2->Enabled());
        EXPECT_FALSE(detalhe.cxDBRadioGroupNegociacao->Enabled());
        EXPECT_TRUE(detalhe.DBGrid14->ReadOnly());
        EXPECT_FALSE(detalhe.SpeedButton38->Enabled());
        EXPECT_FALSE(F_OrdemCompra->Q_Permissao.Active());
        EXPECT_EQ(detalhe.DBEdtNumero->Text(), QString::number(ordem));
        EXPECT_EQ(variavelGeracao(), "1");

        // A changed observation, first kept by Cancel on the closing question.
        QApplication::setActiveWindow(&detalhe);
        detalhe.DBMemo1->SetFocus();
        QTest::keyClicks(detalhe.DBMemo1->Widget(), QStringLiteral("Conferir GTA na chegada"));
        // Leaving the memo hands the typed text to the record. Without this step the close would
        // have no change to ask about.
        detalhe.DBMemo2->SetFocus();
        // Answers are queued before the click, because the question is raised and answered while
        // the click is still running.
        seam.AnswerMessage(ui::mrCancel);
        detalhe.B_Sair->Click();
        EXPECT_TRUE(detalhe.isVisible());
        EXPECT_EQ(seam.messages.back().text, "Dados alterados. Deseja gravar o registro?");
        // Cancel kept the editor open, so the session variable must still be on; it may be turned
        // off only when the editor really closes.
        EXPECT_EQ(variavelGeracao(), "1");
        // The order may have had no observation at all, so a null passes as well. The one thing
        // refused is the new text being stored already.
        EXPECT_FALSE(valor(QStringLiteral("select observacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                               .arg(ordem))
                         .isValid() &&
                     valor(QStringLiteral("select observacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                               .arg(ordem))
                             .toString() == QLatin1String("Conferir GTA na chegada"));

        // Saved through the record editor; the list row is read again. The demo's
        // price rows store a carcass yield under 100 %, so the weight check asks: No.
        seam.AnswerMessage(ui::mrNo);
        detalhe.B_Grava->Click();
        EXPECT_EQ(seam.messages.back().text,
                  "Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?");
        EXPECT_FALSE(detalhe.isVisible());
        EXPECT_EQ(variavelGeracao(), "0");
        EXPECT_TRUE(F_OrdemCompra->MainTable.Active());
        // Browse shows that the row was read again and is not still being edited. The next check
        // takes the observation from that fresh row.
        EXPECT_EQ(F_OrdemCompra->MainTable.State(), db::DataSetState::Browse);
        EXPECT_EQ(F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Observação")).AsString(), "Conferir GTA na chegada");
        return static_cast<int>(ui::mrNone);
    });
    // Returns only after the handler has closed the editor, so what follows checks the stored
    // order and the windows already gone.
    AbreOrdemCompra(nullptr, ordem, 1, 1);
    EXPECT_TRUE(passou);
    EXPECT_EQ(valor(QStringLiteral("select observacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem))
                  .toString(),
              "Conferir GTA na chegada");
    EXPECT_EQ(F_OrdemCompra, nullptr);
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
}

TEST_F(OrdemCompra, PesosDivergentesDeDoisLotesAtualizadosComUmSim) {
    // Net weight as the check computes it: (peso - desconto_peso - peso x desconto%) x aproveitamento%.
    // Lot 1: (1000 - 10 - 20) x 0.95 = 921.5 (stored 970); lot 2: (2000 - 0 - 0) x 0.98 = 1960 (stored 2000);
    // lot 3 already right: (500 - 5 - 0) x 1 = 495.
    OrdemCompraBuilder construtor(base);
    // Each price row gives, in order, the weight, the discount in percent, the discount in weight,
    // the yield in percent, the stored net weight and a quantity. For lot 1 that is 1000, 2 %, 10,
    // 95 %, 970 and 4.
    construtor.situacao(QStringLiteral("RE"))
        .lote({PrecoLote{1000, 2, 10, 95, 970, 4}})
        .lote({PrecoLote{2000, 0, 0, 98, 2000, 8}})
        .lote({PrecoLote{500, 0, 5, 100, 495, 2}});
    const qint64 ordem = construtor.cria();
    const auto lotes = construtor.lotes();
    // Prepares one opening: the editor is closed at once, and any question on the way gets the
    // given answer. It has to be called again before every AbreOrdemCompra.
    auto fecha = [this](int resposta) {
        seam.OnShowModal([this, resposta](QWidget& janela) {
            seam.AnswerMessage(resposta);
            dynamic_cast<TF_OrdemCompraDetalhe&>(janela).B_Sair->Click();
            return static_cast<int>(ui::mrNone);
        });
    };
    fecha(ui::mrYes);
    AbreOrdemCompra(nullptr, ordem, 1, 0);
    // Two lots diverge, but the question is counted and must have come once, so a single Yes
    // covers both.
    ASSERT_EQ(seam.Texts().count(QStringLiteral("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?")), 1);
    // Joins net weight and settled quantity, so that one comparison shows both whether a lot was
    // rewritten and with which values.
    auto peso = [this](qint64 lote) {
        return valor(QStringLiteral("select peso_liquido || '/' || quantidade_acerto from orbex_pec.lote_abate_preco where id_lote_abate = %1")
                         .arg(lote))
            .toString();
    };
    EXPECT_EQ(peso(lotes[0]), "921.500/4");
    EXPECT_EQ(peso(lotes[1]), "1960.000/8");
    // The third lot was built with quantity 2 and still shows 0, while the corrected ones received
    // their 4 and 8. This proves that a lot with the right weight is left untouched.
    EXPECT_EQ(peso(lotes[2]), "495.000/0");
    // The question does not come back.
    seam.messages.clear();
    // Same order again, with the weights now right. An empty message list also means that merely
    // opening and closing left no change to save.
    fecha(ui::mrYes);
    AbreOrdemCompra(nullptr, ordem, 1, 0);
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(OrdemCompra, TodaOrdemDoDemoAbreNoDetalhe) {
    // Receiving orders ('R') are not purchase orders: the list never shows them.
    const QVariant ordens = valor(QStringLiteral("select string_agg(id_ordem_compra_gado::text, ',' order by 1) "
                                                 "from orbex_pec.ordem_compra_gado where tipo_registro = 'C'"));
    // Counts the editors really shown, because an order whose editor did not open would otherwise
    // go unnoticed.
    int abertas = 0;
    for (const QString& ordem : ordens.toString().split(QLatin1Char(','))) {
        SCOPED_TRACE(ordem.toStdString());
        abreLista(ordem.toLongLong());
        // An order that the list does not find stops the loop here, with its number in the trace,
        // before anything is driven on an empty list.
        ASSERT_EQ(lista->MainTable.RecordCount(), 1);
        editaNaLista([&](TF_OrdemCompraDetalhe& detalhe) {
            EXPECT_EQ(detalhe.DBEdtNumero->Text(), ordem);
            ++abertas;
            // Closing may ask about changed data and about divergent weights, depending on the
            // order. Two refusals are ready, so neither question changes the demo.
            seam.AnswerMessage(ui::mrNo);
            seam.AnswerMessage(ui::mrNo);
            detalhe.B_Sair->Click();
            EXPECT_FALSE(detalhe.isVisible());
        });
        lista->Free();
        lista = nullptr;
    }
    // One more than the commas: "24547,24561" has one comma and stands for two orders.
    EXPECT_EQ(abertas, ordens.toString().count(QLatin1Char(',')) + 1);
}

TEST_F(OrdemCompra, MostraPelaListaSegueAsChavesDaEmpresaEOsDireitos) {
    // The switches are set to a mixture of on and off, so that tabs which must appear and tabs
    // which must not are both checked in one showing. The user's right to the lots tab is taken
    // away as well.
    base.exec(QStringLiteral(
        "update orbex_pec.parametro_ordem_compra_gado set conta_bancaria_favorecido = 1, informar_guia_recolhimento = 1,"
        " controle_desconto = 1, visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 0,"
        " aceite_negociacao_futura = 0, informar_comprador_oc = 0, programa_bonus = 0,"
        " utiliza_integracao_niceplanet = 0 where codigo_empresa = 1;"
        "update orbex_pec.parametros set utiliza_validade_oc = 1, utiliza_aliquota_desconto = 1,"
        " imprime_despesas_acessorias_oc = 0 where codigo_empresa = 1;"
        "update orbex_rh.funcionario set permissao_ordem_compra_gado = 0 where username = 'OPERADOR'"));
    // A live-weight order of a farmer whose entity is no farmer, with a settlement.
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("FE")).coluna(QStringLiteral("peso_morto"), 0)
                             .acerto().cria();
    // Removes every relationship of the owner's entity, which is what makes it count as a farmer.
    // The order keeps pointing to the entity, so the editor meets a code that is no longer valid.
    base.exec(QStringLiteral("delete from orbex_ven.relacionamento_entidade where id_entidade = "
                             "(select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1)")
                  .arg(ordem));
    abreLista(ordem);
    // The checks follow the switches written above: the bank account, the collection slip and the
    // discount table are on, while the live weight by lot, the monitoring and the futures panel
    // are off.
    editaNaLista([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.tabContaBancaria->TabVisible());
        EXPECT_TRUE(d.TbS_GuiaRecolhimentoICMS->TabVisible());
        EXPECT_TRUE(d.tabTabelaDesconto->TabVisible());
        EXPECT_TRUE(d.TabPesoVivo->TabVisible());
        EXPECT_FALSE(d.TabPesoVivoLote->TabVisible());
        EXPECT_FALSE(d.tabMonitoramento->TabVisible());
        EXPECT_FALSE(d.tabApiIntegracao->TabVisible());
        EXPECT_FALSE(d.gbNegociacaoMercadoFuturo->Visible());
        EXPECT_FALSE(d.Panel5->Visible());
        EXPECT_FALSE(d.DBCheckBox5->Visible());
        EXPECT_FALSE(d.DBChkDesconsideraDespesa->Visible());
        // A settlement exists: the accessory expenses may no longer be left out.
        EXPECT_FALSE(d.DBChkDesconsideraDespesa->Enabled());
        EXPECT_TRUE(d.lblValidade->Visible());
        EXPECT_EQ(d.DBCheckBox4->Caption(), "Funrural Livre");
        // The lots tab by the user's right, in the list's mode only; the advances and
        // receipts stay.
        EXPECT_FALSE(d.TabSheet12->TabVisible());
        EXPECT_TRUE(d.TabSheet5->TabVisible());
        EXPECT_TRUE(d.TabSheet9->TabVisible());
        EXPECT_TRUE(d.TabSheetPesoVivo->TabVisible());
        EXPECT_EQ(d.PageControl2->ActivePage(), d.TabSheet2);
        EXPECT_EQ(lista->MainTable.FieldByName(QStringLiteral("Descrição Situação")).AsString(), "Fechado");
        // With the relationship gone the list finds no farmer's name, although the order itself is
        // still shown.
        EXPECT_TRUE(lista->MainTable.FieldByName(QStringLiteral("Pecuarista")).IsNull());
        // The company approves its orders: a closed order's items and payment terms are
        // locked by the show's approval lock (items may be added only to an approved or
        // received order the quota rules allow).
        EXPECT_FALSE(d.SpeedButton6->Enabled());
        EXPECT_TRUE(d.DBGrid14->ReadOnly());
        // The description written at show is a change: the close asks; No discards it.
        seam.AnswerMessage(ui::mrNo);
        d.B_Sair->Click();
    });
    // The whole message is compared, so the blank at its end is part of the expected text.
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("O Código selecionado não é um pecuarista válido! ")));
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Dados alterados. Deseja gravar o registro?")));
    // The refusal at the close must leave the stored order as it was built.
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem))
                  .toString(),
              "FE");
}

TEST_F(OrdemCompra, NovaOrdemPeloDetalheEGravadaComOsValoresIniciais) {
    abreLista(OrdemCompraBuilder(base).cria());
    lista->Q_Empresa.Locate(QStringLiteral("codigo_empresa"), 1);
    const qint64 antes = conta(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado"));
    // Read while the list still stands on the existing order; inside the handler the row is
    // already the new one.
    const Partes partes = partesDaLinha();
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
        // The editor is shown on a row that is already being inserted, so the fields can be filled
        // directly from here.
        EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Insert);
        EXPECT_EQ(d.v_id_modifica_oc, 0);
        lista->MainTable.FieldByName(QStringLiteral("Observação")).SetAsString(QStringLiteral("Ordem nova"));
        // The save requires farmer, farm and buyer, and the initial values do not supply them.
        preenche(partes);
        seam.AnswerMessage(ui::mrNo);
        d.B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    lista->B_Novo->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado")), antes + 1);
    // Finds the new order by the observation typed above, since its number is not known to the
    // test.
    EXPECT_EQ(valor(QStringLiteral("select situacao || '/' || usuario from orbex_pec.ordem_compra_gado "
                                   "where observacao = 'Ordem nova'"))
                  .toString(),
              "PE/OPERADOR");
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
    // A new order changes the day's calendar, so the list is told to position it again.
    EXPECT_TRUE(lista->reposicionar_calendario);
}

TEST_F(OrdemCompra, ExcluiPelaListaPerguntaENaoMostraOEditor) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    abreLista(ordem);
    // The answer must be waiting before the click, because the deletion asks within it.
    seam.AnswerMessage(ui::mrYes);
    lista->B_Exclui->Click();
    EXPECT_TRUE(seam.shownForms.empty());
    // Compares the complete list, so any further message would fail as well.
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)), 0);
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
}

// Rights rows are the session user's own: a name with "_" matches no other employee.
TEST_F(OrdemCompra, DireitosSaoDoUsuarioExatoMesmoComSublinhado) {
    // Roles belong to the whole PostgreSQL server and not to one database. Building on the
    // database's name keeps the roles of different test databases apart.
    const QString papel = base.name() + QStringLiteral("_ab");
    // In LIKE, "_" stands for any one character. If the login were T_AB, this name would be TXAB:
    // different when compared exactly, yet matched when the login is used as a pattern.
    const QString parecido = papel.toUpper().replace(QLatin1Char('_'), QLatin1Char('X'));
    // The similar employee gets the opposite of what is expected: no lots tab, the right to change
    // negotiated values and the right to approve. Whatever right is wrongly taken from that row
    // therefore shows in one of the checks below.
    base.exec(QStringLiteral("create role %1 login noinherit in role orbex_user password 'Outra-Senha-1';"
                             "insert into orbex.usuario_empresa (usuario, codigo_empresa) values ('%2', 1);"
                             "insert into orbex_rh.funcionario (codigo_funcionario, nome, username, permissao_ordem_compra_gado,"
                             " alterar_valor_negociado) values (900, 'Parecido', '%3', 0, 1);"
                             "insert into orbex_pec.permissao_aprovacao (codigo_empresa, usuario) values (1, '%3')")
                  .arg(papel, papel.toUpper(), parecido));
    QStringList parametros = base.connectionParams(papel);
    parametros << QStringLiteral("PASSWORD=Outra-Senha-1");
    // Replaces the session opened by SetUp, so the windows see the new login as their user.
    abreSessao(parametros);
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).cria();
    abreLista(ordem);
    lista->Q_Permissao.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
    lista->Q_Permissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(papel.toUpper());
    lista->Q_Permissao.Open();
    // The similar name does have a permission row for this company, so an empty result shows that
    // the names were compared exactly.
    EXPECT_TRUE(lista->Q_Permissao.IsEmpty());
    editaNaLista([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.Q_Funcionario.IsEmpty());
        // No row of the user's own: the lots tab stays as it was.
        EXPECT_TRUE(d.TabSheet12->TabVisible());
        // Registered while the editor is already showing, so it drives the next modal window, the
        // password dialog.
        seam.OnShowModal([](QWidget& janela) {
            auto& login = dynamic_cast<TF_LoginOrdemCompra&>(janela);
            login.Edit2->SetText(QStringLiteral("Outra-Senha-1"));
            login.B_Ok->Click();
            return static_cast<int>(ui::mrNone);
        });
        // The password is right, so the abort comes from the missing right and not from a failed
        // login. The message checked after the close confirms it.
        EXPECT_THROW(d.ValidaAlteracaoNegociacao(), db::EAbort);
        d.B_Sair->Click();
    });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as "
                                                     "permissões no cadastro de funcionário.")));
    // The cleanup has an order: the list uses the session, and the session is logged in as the
    // role about to be dropped.
    lista->Free();
    lista = nullptr;
    sessao.reset();
    // PostgreSQL refuses to drop a role that still owns objects or holds grants, so these go
    // first. The role would also outlive the test database if it stayed.
    base.exec(QStringLiteral("drop owned by %1; drop role %1").arg(papel));
}

// ---------------------------------------------------------------------------------
// Modification of an approved or received order.

class ModificacaoOrdemCompra : public OrdemCompra {
protected:
    // Types the operator's password in the re-authentication dialog.
    void confirmaSenha(const QString& senha) {
        // Must be called with the editor already open, so that it is the password dialog which
        // meets this handler and not the editor.
        seam.OnShowModal([senha](QWidget& janela) {
            auto& login = dynamic_cast<TF_LoginOrdemCompra&>(janela);
            login.Edit2->SetText(senha);
            login.B_Ok->Click();
            // A refused password leaves the dialog open for another try, so it is cancelled here
            // for the modal call to end.
            if (login.isVisible()) login.B_Cancel->Click();
            return static_cast<int>(ui::mrNone);
        });
    }
    // Counts logged calls whose argument text is exactly the order's number, so calls made for
    // other orders do not interfere.
    qint64 chamadas(const QString& rotina, qint64 ordem) const {
        return conta(QStringLiteral("select count(*) from orbex_pec.log_chamada_pacote where rotina = '%1' and argumentos = '%2'")
                         .arg(rotina)
                         .arg(ordem));
    }
    // Reads the row in memory, which can be ahead of the stored order until the save; valor shows
    // the other side.
    QString situacaoNaLinha() const { return lista->MainTable.FieldByName(QStringLiteral("Situação")).AsString(); }
    // Returned as a variant, so that a test can tell "no modification" (null) from the number 0.
    QVariant modificacaoNaLinha() const { return lista->MainTable.FieldByName(QStringLiteral("ID_MODIFICA_OC")).Value(); }
};

TEST_F(ModificacaoOrdemCompra, RecusasDeixamALinhaComoEstava) {
    // The order and the preparation are functions, so each order is built when its turn comes and
    // each preparation runs inside the open editor.
    struct Caso {
        const char* nome;
        std::function<qint64()> ordem;
        std::function<void()> prepara;
        const char* mensagem;  // nullptr: no message of the modification
    };
    // Fetched once and captured by value in the case that needs it.
    const QString senha = senhaDe(QStringLiteral("operador"));
    const Caso casos[] = {
        {"recebimento", [this] { return OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).recebimento().cria(); }, [] {},
         "Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!"},
        {"acerto", [this] { return OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).acerto().cria(); }, [] {},
         "Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!"},
        {"login cancelado", [this] { return OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).cria(); },
         [this] { seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrCancel); }); }, nullptr},
        {"sem direito", [this] { return OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).cria(); },
         [this, senha] {
             // Nothing gives this right back, so the case has to stay last: any case after it
             // would run without the right too.
             base.exec(QStringLiteral("update orbex_rh.funcionario set alterar_valor_negociado = 0 where username = 'OPERADOR'"));
             confirmaSenha(senha);
         },
         "Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const qint64 ordem = caso.ordem();
        abreLista(ordem);
        seam.messages.clear();
        editaNaLista([&](TF_OrdemCompraDetalhe& detalhe) {
            caso.prepara();
            // A refusal may end with an abort, which is silent for the user. It is caught so that
            // the checks below run both when the click throws and when it simply returns.
            try {
                detalhe.btnModificar->Click();
            } catch (const db::EAbort&) {
            }
            // The refusal must not leave the row half changed: neither the situation nor the
            // modification may differ from before the click.
            EXPECT_EQ(situacaoNaLinha(), "AP");
            EXPECT_TRUE(modificacaoNaLinha().isNull());
            detalhe.B_Sair->Click();
        });
        // A cancelled login is the user's own choice, so here the test checks that no refusal text
        // appears, while other messages are allowed.
        if (caso.mensagem == nullptr) {
            for (const QString& texto : seam.Texts()) EXPECT_FALSE(texto.contains(QStringLiteral("Operação"))) << texto.toStdString();
        } else {
            EXPECT_TRUE(seam.Texts().contains(QString::fromUtf8(caso.mensagem))) << seam.Texts().join(QLatin1Char('|')).toStdString();
        }
        // No log call, no history row and the stored situation unchanged: the refusal has to come
        // before anything is written.
        EXPECT_EQ(chamadas(QStringLiteral("PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC"), ordem), 0);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.historico_aprovacao_compra where id_ordem_compra_gado = %1").arg(ordem)), 0);
        EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)).toString(), "AP");
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(ModificacaoOrdemCompra, AprovadaFicaFechadaComANovaModificacaoQueOFechamentoAprova) {
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).item(1, 10, 18, 300).cria();
    abreLista(ordem);
    editaNaLista([&](TF_OrdemCompraDetalhe& detalhe) {
        // The right password for the dialog that the modification opens; registered just before
        // the click that needs it.
        confirmaSenha(senhaDe(QStringLiteral("operador")));
        detalhe.btnModificar->Click();
        // The new number is already in the stored order before the save, unlike the situation,
        // which changes only in the row for now.
        const qint64 nova = conta(QStringLiteral("select id_modifica_oc from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem));
        EXPECT_GT(nova, 0);
        EXPECT_EQ(modificacaoNaLinha().toLongLong(), nova);
        // An approved order goes back to closed, with the user and date of a new closing, since it
        // has to be approved again.
        EXPECT_EQ(situacaoNaLinha(), "FE");
        EXPECT_EQ(lista->MainTable.FieldByName(QStringLiteral("Descrição Situação")).AsString(), "Fechada");
        EXPECT_EQ(lista->MainTable.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).AsString(), "OPERADOR");
        EXPECT_EQ(lista->MainTable.FieldByName(QStringLiteral("DATA_FECHAMENTO")).AsDateTime().date(), QDate::currentDate());
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.historico_aprovacao_compra where id_ordem_compra_gado = %1 and tipo = 'CA'").arg(ordem)), 1);
        // The order was built with one item, so the modification must have recorded one.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.modifica_oc_item where id_modifica_oc = %1").arg(nova)), 1);
        // Not stored until the order is saved; the close then approves the modification.
        EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)).toString(), "AP");
        detalhe.B_Grava->Click();
        // The editor still knows the number after the save, because the approval of the
        // modification depends on it.
        EXPECT_DOUBLE_EQ(detalhe.v_id_modifica_oc, static_cast<double>(nova));
    });
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)).toString(), "FE");
    // One call to generate the modification and one to approve it: neither may be repeated by the
    // save.
    EXPECT_EQ(chamadas(QStringLiteral("PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC"), ordem), 1);
    EXPECT_EQ(chamadas(QStringLiteral("PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC"), ordem), 1);
    EXPECT_EQ(conta(QStringLiteral("select aprovada from orbex_pec.modifica_oc where id_ordem_compra_gado = %1").arg(ordem)), 1);
}

TEST_F(ModificacaoOrdemCompra, RecebidaSemRecebimentoGuardaASituacao) {
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("RE")).cria();
    abreLista(ordem);
    editaNaLista([&](TF_OrdemCompraDetalhe& detalhe) {
        confirmaSenha(senhaDe(QStringLiteral("operador")));
        detalhe.btnModificar->Click();
        // Unlike the approved order, a received one keeps its situation, so later no history of a
        // withdrawn approval is expected either.
        EXPECT_EQ(situacaoNaLinha(), "RE");
        EXPECT_GT(modificacaoNaLinha().toLongLong(), 0);
        detalhe.B_Grava->Click();
    });
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)).toString(), "RE");
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.historico_aprovacao_compra where id_ordem_compra_gado = %1").arg(ordem)), 0);
    // The approval of the modification at the close does not depend on the situation having
    // changed.
    EXPECT_EQ(chamadas(QStringLiteral("PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC"), ordem), 1);
}

// ---------------------------------------------------------------------------------
// The re-authentication dialog.

class LoginOrdemCompra : public OrdemCompra {
protected:
    // The dialog's results, copied while it still exists, together with the value ShowModal
    // returned.
    struct Resultado {
        bool conectou;
        QString current_user;
        qint64 codigo_user;
        int modal;
    };
    // Shows the dialog; `digita` types into it and confirms or cancels.
    Resultado mostra(const std::function<void(TF_LoginOrdemCompra&)>& digita) {
        // Kept in the global pointer, as the module itself refers to the dialog, and without an
        // owner, so it is freed below.
        F_LoginOrdemCompra = ui::Create<TF_LoginOrdemCompra>(nullptr);
        seam.OnShowModal([&](QWidget& janela) {
            auto& login = dynamic_cast<TF_LoginOrdemCompra&>(janela);
            // The session's own login is filled in before anyone types, in upper case.
            EXPECT_EQ(login.Edit1->Text(), "OPERADOR");
            EXPECT_TRUE(login.isVisible());
            EXPECT_TRUE(login.mask().isEmpty());
            digita(login);
            return static_cast<int>(ui::mrNone);
        });
        // The handler runs inside this call. Its mrNone does not count as the result, so what
        // comes back was set by the button clicked.
        const int modal = F_LoginOrdemCompra->ShowModal();
        // Copied before Free, after which the dialog's fields may no longer be read.
        Resultado r{F_LoginOrdemCompra->conectou, F_LoginOrdemCompra->current_user, F_LoginOrdemCompra->codigo_user, modal};
        F_LoginOrdemCompra->Free();
        return r;
    }
    // Overwrites the suggested login too, so a case can try another user's name.
    static void confirma(TF_LoginOrdemCompra& login, const QString& usuario, const QString& senha) {
        login.Edit1->SetText(usuario);
        login.Edit2->SetText(senha);
        login.B_Ok->Click();
    }
    const QString senhaOperador = senhaDe(QStringLiteral("operador"));
    // One text for every refusal, so the dialog does not reveal whether the name or the password
    // was wrong.
    const QString falha = QStringLiteral("Senha e usuário não combinam !");
};

TEST_F(LoginOrdemCompra, SenhaDoProprioUsuarioConfirma) {
    ASSERT_FALSE(senhaOperador.isEmpty());
    const Resultado r = mostra([&](TF_LoginOrdemCompra& login) { confirma(login, QStringLiteral("OPERADOR"), senhaOperador); });
    EXPECT_TRUE(r.conectou);
    EXPECT_EQ(r.modal, ui::mrOk);
    EXPECT_EQ(r.current_user, "OPERADOR");
    // The user's code is the role's oid. PostgreSQL holds the name in lower case, while the dialog
    // shows it in upper case.
    EXPECT_EQ(r.codigo_user, conta(QStringLiteral("select oid from pg_roles where rolname = 'operador'")));
    EXPECT_TRUE(seam.messages.empty());
    // A name typed in another case may open (the server decides) but is not ALL_USERS' name.
    const Resultado minusculo = mostra([&](TF_LoginOrdemCompra& login) { confirma(login, QStringLiteral("operador"), senhaOperador); });
    EXPECT_TRUE(minusculo.conectou);
    // The login succeeds but its code is not found, and 0 marks that. Callers must not take a
    // successful confirmation as proof of a valid code.
    EXPECT_EQ(minusculo.codigo_user, 0);
}

TEST_F(LoginOrdemCompra, RecusasDaoAMesmaMensagemEDeixamTentarDeNovo) {
    // A password that really works for the colleague: the refusal is then due to the login not
    // being the session's own.
    const QString senhaSupervisor = senhaDe(QStringLiteral("supervisor"));
    ASSERT_FALSE(senhaSupervisor.isEmpty());
    struct Caso {
        const char* nome;
        QString usuario;
        QString senha;
    };
    // Wrong and empty passwords for the right user, then two other logins. The dialog confirms who
    // is at the session, so even a correct login of someone else must fail.
    const Caso casos[] = {
        {"senha errada", QStringLiteral("OPERADOR"), senhaOperador + QStringLiteral("x")},
        {"senha vazia", QStringLiteral("OPERADOR"), QString()},
        {"login válido de um colega", QStringLiteral("SUPERVISOR"), senhaSupervisor},
        {"superusuário sem senha", QStringLiteral("POSTGRES"), QStringLiteral("qualquer")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        seam.messages.clear();
        const Resultado r = mostra([&](TF_LoginOrdemCompra& login) {
            confirma(login, caso.usuario, caso.senha);
            // A failure keeps the dialog open with the cursor in the password, ready for another
            // try.
            EXPECT_TRUE(login.isVisible());
            EXPECT_EQ(login.ActiveControl(), login.Edit2);
            // Cancel after the failure.
            login.B_Cancel->Click();
        });
        EXPECT_FALSE(r.conectou);
        // The name stays empty after a failure, so a caller cannot pick up a user who was not
        // confirmed.
        EXPECT_TRUE(r.current_user.isEmpty());
        EXPECT_EQ(r.modal, ui::mrCancel);
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, falha);
    }
}

TEST_F(LoginOrdemCompra, EnterConfirmaEEscCancela) {
    const Resultado enter = mostra([&](TF_LoginOrdemCompra& login) {
        // The login stays as suggested; only the password is typed before the key.
        login.Edit2->SetText(senhaOperador);
        int tecla = ui::VK_RETURN;
        login.FormKeyDown(login.Edit2->Widget(), tecla, {});
    });
    EXPECT_TRUE(enter.conectou);
    const Resultado esc = mostra([&](TF_LoginOrdemCompra& login) {
        // The correct password is typed here as well, so the result shows that Esc cancels and
        // does not confirm what was entered.
        login.Edit2->SetText(senhaOperador);
        int tecla = ui::VK_ESCAPE;
        login.FormKeyDown(login.Edit1->Widget(), tecla, {});
    });
    EXPECT_FALSE(esc.conectou);
    EXPECT_EQ(esc.modal, ui::mrCancel);
}

// A session of a login whose password mixes cases: the password goes as typed.
TEST_F(LoginOrdemCompra, SenhaComMaiusculasVaiComoDigitada) {
    const QString papel = base.name() + QStringLiteral("_misto");
    base.exec(QStringLiteral("create role %1 login noinherit in role orbex_user password 'Boi-Gordo-2026'").arg(papel));
    QStringList parametros;
    for (const QString& linha : base.connectionParams(papel)) parametros << linha;
    parametros << QStringLiteral("PASSWORD=Boi-Gordo-2026");
    abreSessao(parametros);
    // Separate from mostra, which expects the login OPERADOR; here the suggested name must be that
    // of the new role.
    auto mostraComo = [&](const QString& senha) {
        F_LoginOrdemCompra = ui::Create<TF_LoginOrdemCompra>(nullptr);
        seam.OnShowModal([&](QWidget& janela) {
            auto& login = dynamic_cast<TF_LoginOrdemCompra&>(janela);
            EXPECT_EQ(login.Edit1->Text(), papel.toUpper());
            login.Edit2->SetText(senha);
            login.B_Ok->Click();
            if (login.isVisible()) login.B_Cancel->Click();
            return static_cast<int>(ui::mrNone);
        });
        F_LoginOrdemCompra->ShowModal();
        const bool conectou = F_LoginOrdemCompra->conectou;
        F_LoginOrdemCompra->Free();
        return conectou;
    };
    // The two attempts differ in nothing but letter case, so a password changed to upper or lower
    // case on the way would fail one of them.
    EXPECT_TRUE(mostraComo(QStringLiteral("Boi-Gordo-2026")));
    EXPECT_FALSE(mostraComo(QStringLiteral("boi-gordo-2026")));
    // The session must end before its role is dropped.
    sessao.reset();
    base.exec(QStringLiteral("drop owned by %1; drop role %1").arg(papel));
}

// ---------------------------------------------------------------------------------
// Structure of the windows.

TEST_F(OrdemCompra, NenhumaAcaoInvisivelTemAtalhoENenhumDialogoEInvisivel) {
    abreLista(24561);
    // Collects the menu items visited, so that the loop cannot pass by finding none.
    std::vector<QString> vistos;
    editaNaLista([&](TF_OrdemCompraDetalhe& detalhe) {
        // The window has to be really visible: shown, with no mask cutting it away and practically
        // opaque.
        EXPECT_TRUE(detalhe.isVisible());
        EXPECT_TRUE(detalhe.mask().isEmpty());
        EXPECT_GT(detalhe.windowOpacity(), 0.99);
        for (QObject* objeto : detalhe.findChildren<QObject*>()) {
            if (auto* item = dynamic_cast<ui::TMenuItem*>(objeto)) {
                vistos.push_back(item->Name());
                // A command the user cannot see in the menu must not be reachable by keyboard
                // either.
                if (!item->Visible()) {
                    EXPECT_TRUE(item->GetShortCut().isEmpty()) << item->Name().toStdString();
                }
            }
        }
        // The hidden entry and the weighing generator it unlocked are not part of the editor.
        EXPECT_EQ(detalhe.findChild<QObject*>(QStringLiteral("Visualizar1")), nullptr);
        EXPECT_EQ(detalhe.findChild<QObject*>(QStringLiteral("SpeedButton2")), nullptr);
        detalhe.B_Sair->Click();
    });
    EXPECT_FALSE(vistos.empty());
}

}  // namespace
