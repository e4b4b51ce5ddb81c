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
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/OrdemCompraBuilder.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::FakeHttpServer;
using testsupport::OrdemCompraBuilder;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;
using testsupport::GravacaoOrdemCompra;
using testsupport::entidadeDaOrdem;
using testsupport::fazendaDaOrdem;
using testsupport::outraFazenda;
using testsupport::executaNaSessao;

// ---------------------------------------------------------------------------------
// Refusals: text, kind of box, focused control; the row stays in edit and unsaved.

struct Recusa {
    // Also becomes the generated test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* nome;
    // Prepares the plant for the order (SQL run before the list opens; %1 the order,
    // %2 its farmer entity, %3 its farm).
    const char* preparo;
    // Changes the row in the editor.
    std::function<void(GravacaoOrdemCompra&)> altera;
    // May hold {ordem}, {codigo} and {nome}. The table of cases is built before there is an order,
    // so the test body fills these in once the order and its farmer are known.
    std::string texto;
    ui::MsgDlgType tipo;
    const char* legenda;  // "Atenção" for the Atenção boxes
    const char* foco;     // the control that gets the focus, or nullptr
};

// Joins the save fixture with the parameter source, so that the lambdas in a case can reach the
// fixture's public helpers through the reference they receive.
class RecusaDaGravacao : public GravacaoOrdemCompra, public ::testing::WithParamInterface<Recusa> {};

// One body serves the whole table of cases. It builds a valid order, applies the case's SQL, opens
// the list, edits through the detail form and then compares the box, the focus, the data set state
// and the stored row. A case therefore describes nothing but its deviation from a valid order.
TEST_P(RecusaDaGravacao, MostraFocaEDeixaALinhaEmEdicao) {
    const Recusa& caso = GetParam();
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 10, 18, 300).cria();
    const qint64 entidade = entidadeDaOrdem(base, ordem);
    const qint64 fazenda = fazendaDaOrdem(base, ordem);
    if (caso.preparo[0] != '\0') {
        QString sql = QString::fromUtf8(caso.preparo);
        // Plain text replacement is used here because QString::arg fills the lowest marker still
        // present. A script holding only %2, such as the one of PecuaristaInativo, would receive
        // the order number where the farmer's id belongs.
        sql.replace(QStringLiteral("%1"), QString::number(ordem))
            .replace(QStringLiteral("%2"), QString::number(entidade))
            .replace(QStringLiteral("%3"), QString::number(fazenda));
        base.exec(sql);
    }
    // The stored note is read before the edit and compared again at the end. Since the edit writes
    // "tentativa" into it, an unchanged value shows that the refused save did not reach the table.
    const QVariant observacaoAntes = valor(QStringLiteral("select observacao from orbex_pec.ordem_compra_gado where "
                                                          "id_ordem_compra_gado = %1").arg(ordem));
    abreLista(ordem);
    QString focado;
    gravaNoEditor(
        [&] {
            // Gives each case a pending change, including those whose altera is empty because the
            // obstacle lies in the database and not in the edited row.
            campo("Observação").SetAsString(QStringLiteral("tentativa"));
            caso.altera(*this);
        },
        [&](TF_OrdemCompraDetalhe& d) {
            // The focus is read while the detail form is at hand, and its name is kept for the
            // check after the editor is done. If none of these four controls has the focus, focado
            // stays empty and a case that expects a control fails.
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.DBEdit2, d.DBEdit3, d.DBEdt_Procedencia,
                                                                       d.AdrockDBDateTimeEdit2})
                if (c->Focused()) focado = c->Name();
        });
    const QString codigo = valor(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = %1").arg(entidade)).toString();
    QString esperado = QString::fromStdString(caso.texto);
    // Puts the real order number and farmer code into the expected text. The farmer's name is
    // rebuilt as "Pecuarista de Teste " plus the code, so it must match the name that the builder
    // gives its farmers.
    esperado.replace(QStringLiteral("{ordem}"), QString::number(ordem))
        .replace(QStringLiteral("{codigo}"), codigo)
        .replace(QStringLiteral("{nome}"), QStringLiteral("Pecuarista de Teste ") + codigo);
    // Exactly one box means that the first refusal ends the checks and no later one adds its own
    // text. ASSERT is needed because the next lines index the first message; on failure the
    // collected texts are printed.
    ASSERT_EQ(mensagens.size(), 1u) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(mensagens[0].text, esperado);
    EXPECT_EQ(mensagens[0].type, caso.tipo);
    // The caption is compared in every case, so legenda must be a string, empty for a box without
    // a caption, and never nullptr. The focus check below does accept nullptr and is then skipped.
    EXPECT_EQ(mensagens[0].caption.toStdString(), std::string(caso.legenda));
    if (caso.foco != nullptr) {
        EXPECT_EQ(focado.toStdString(), std::string(caso.foco));
    }
    EXPECT_EQ(estadoDepois, db::DataSetState::Edit);
    EXPECT_EQ(valor(QStringLiteral("select observacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)),
              observacaoAntes);
}

// Declared ahead of its body because the lambdas in the table below already call it.
void nulo(GravacaoOrdemCompra& g, const char* nome);

// A case must pass the checks that run before the one it aims at, otherwise a different text
// appears and the test fails. When adding a case, keep the rest of the order valid and prepare in
// SQL whatever the row itself cannot express.
INSTANTIATE_TEST_SUITE_P(
    Passos, RecusaDaGravacao,
    ::testing::Values(
        Recusa{"EscalaFechadaNaoTrocaAFazenda",
               "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, data_fechamento)"
               " values (nextval('orbex_pec.sq_lote_abate'), %1, 1, current_date);"
               "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, numero_car)"
               " values (%3 + 1000, %2, 'Fazenda Dois', 'CAR')",
               [](GravacaoOrdemCompra& g) {
                   // Picks the farm inserted by this case's SQL under the id %3 + 1000. It belongs
                   // to the same farmer and has a CAR number, so the closed scale is what stands
                   // in the way of the change.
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
                   // Farm 301 belongs to another producer of the demo plant. The farmer stays as
                   // he was, which leaves the row with a farmer and a farm that do not match.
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
                   // Both the sigla and the destination are emptied. The plant also has EU export
                   // on, which refuses an empty destination by itself, as the next case shows; the
                   // single box expected here proves that the traceability rule is reported first.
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
                   // Moves the order to the procedência UE, id and sigla together, while its
                   // receipt points to a signature record with documentacao_aceita = 0. The sigla
                   // chosen here and the order number both appear in the expected text.
                   g.campo("ID_DESTINO_ABATE").SetAsInteger(2);
                   g.campo("SIGLA").SetAsString(QStringLiteral("UE"));
               },
               "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra {ordem} possui Recebimento sem "
               "Conferência de Assinatura ou com a Documentação Recusada.",
               ui::MsgDlgType::Warning, "", nullptr},
        Recusa{"FazendaDoRecebimentoIgualANegociada", "",
               [](GravacaoOrdemCompra& g) {
                   // Copies the negotiated farm of the row into the receiving farm, because the id
                   // differs from order to order and cannot be written as a constant.
                   g.campo("ID_PROPRIEDADE_RURAL_RECEB").SetValue(g.campo("ID_PROPRIEDADE_RURAL").Value());
               },
               "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!",
               ui::MsgDlgType::Error, "", nullptr}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// An invalid QVariant is how these tests write a null into a field, as opposed to an empty string
// or 0.
void nulo(GravacaoOrdemCompra& g, const char* nome) { g.campo(nome).SetValue(QVariant()); }

// ---------------------------------------------------------------------------------
// A new farmer or farm follows into the receipts and producer invoices, in the save's
// transaction.

class TrocaDeFazenda : public GravacaoOrdemCompra {
protected:
    // Leaves one receipt and one producer invoice on the order's current farm and makes a second
    // farm available. The rows are inserted before the list opens. The receipt does not set
    // pecuarista_principal, since a principal receipt leads to a refusal instead of the question
    // tested here.
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        ordem = OrdemCompraBuilder(base).cria();
        entidade = entidadeDaOrdem(base, ordem);
        antiga = fazendaDaOrdem(base, ordem);
        nova = outraFazenda(base, ordem);
        base.exec(QStringLiteral("insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,"
                                 " id_entidade_proprietario, id_propriedade_rural) values (nextval('orbex_pec.sq_recebimento_gado'), %1, %2, %3);"
                                 "insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,"
                                 " id_entidade, id_propriedade_rural) values (nextval('orbex_pec.sq_nota_fiscal_produtor'), %1, %2, %3)")
                      .arg(ordem)
                      .arg(entidade)
                      .arg(antiga));
        abreLista(ordem);
    }
    // Returns the receipts' farms, a slash and the invoices' farms, so one comparison covers both
    // tables: "nova/nova" after a carry-over, "antiga/antiga" without one. If either table had no
    // row for the order, string_agg would give null, the whole concatenation would be null and the
    // result an empty string.
    QString fazendas() const {
        return valor(QStringLiteral("select (select string_agg(id_propriedade_rural::text, ',') from orbex_pec.recebimento_gado"
                                    " where id_ordem_compra_gado = %1) || '/' || (select string_agg(id_propriedade_rural::text, ',')"
                                    " from orbex_pec.nota_fiscal_produtor where id_ordem_compra_gado = %1)")
                       .arg(ordem))
            .toString();
    }
    QString pergunta() const {
        return QStringLiteral("Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais "
                              "desta Ordem de Compra. Deseja continuar?");
    }
    qint64 ordem = 0, entidade = 0, antiga = 0, nova = 0;
};

TEST_F(TrocaDeFazenda, SimLevaAFazendaNovaAosRecebimentosENotas) {
    // The answer is queued before the save, because the question is asked in the middle of it and
    // the test gets no turn while the box is open.
    seam.AnswerMessage(ui::mrYes);
    gravaNoEditor([&] { campo("ID_PROPRIEDADE_RURAL").SetAsInteger(nova); });
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].text, pergunta());
    EXPECT_EQ(mensagens[0].type, ui::MsgDlgType::Confirmation);
    // The single argument fills both %1 markers, so the receipt and the invoice must each show the
    // new farm. The next check reads the order from the database as well, which shows that the
    // three tables moved together.
    EXPECT_EQ(fazendas(), QStringLiteral("%1/%1").arg(nova));
    EXPECT_EQ(fazendaDaOrdem(base, ordem), nova);
}

// Answering No is a refusal without a second box: the question is the one message, the row stays
// in edit with the new farm still pending, and the order, receipt and invoice in the database keep
// the old farm.
TEST_F(TrocaDeFazenda, NaoCancelaAGravacaoSemTocarEmNada) {
    seam.AnswerMessage(ui::mrNo);
    gravaNoEditor([&] { campo("ID_PROPRIEDADE_RURAL").SetAsInteger(nova); });
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(estadoDepois, db::DataSetState::Edit);
    EXPECT_EQ(fazendas(), QStringLiteral("%1/%1").arg(antiga));
    EXPECT_EQ(fazendaDaOrdem(base, ordem), antiga);
}

TEST_F(TrocaDeFazenda, RecusaPosteriorDesfazOsRecebimentosENotas) {
    // The new farm is blocked: step 10 refuses after the carry-over ran.
    base.exec(QStringLiteral("insert into orbex_pec.historico_bloqueio_propriedade (id_historico_bloqueio_propriedade,"
                             " id_propriedade_rural, data, tipo, motivo) values (950, %1, current_date, 'B', 'Embargo')")
                  .arg(nova));
    seam.AnswerMessage(ui::mrYes);
    gravaNoEditor([&] { campo("ID_PROPRIEDADE_RURAL").SetAsInteger(nova); });
    // The first message is the carry-over question and the second is the refusal. Finding both
    // shows that the update had been agreed to before the later check stopped the save.
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[1].text, QStringLiteral("Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo"));
    EXPECT_EQ(estadoDepois, db::DataSetState::Edit);
    // Would show the new farm if the carry-over were committed by itself. Having the old farm in
    // both tables means that the update and the order's save share one transaction, which the
    // refusal rolls back.
    EXPECT_EQ(fazendas(), QStringLiteral("%1/%1").arg(antiga));
}

// A settlement that is not cancelled switches the carry-over off without blocking the save. The
// order takes the new farm while receipt and invoice keep the old one, and no answer is queued
// because no question may appear. The order has no lots, so the billed-order refusal does not
// apply.
TEST_F(TrocaDeFazenda, ComAcertoNadaEPerguntadoNemAtualizado) {
    base.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado)"
                             " values (nextval('orbex_pec.sq_acerto'), %1, localtimestamp(0), 0)")
                  .arg(ordem));
    gravaNoEditor([&] { campo("ID_PROPRIEDADE_RURAL").SetAsInteger(nova); });
    EXPECT_TRUE(mensagens.empty()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(fazendaDaOrdem(base, ordem), nova);
    EXPECT_EQ(fazendas(), QStringLiteral("%1/%1").arg(antiga));
}

// The receiving farm differs from the newly chosen farm but equals the one stored before the edit,
// and that is refused too. The last message is examined because the carry-over question may come
// before it; the check on the receipts and invoices shows that nothing of the change remained.
TEST_F(TrocaDeFazenda, FazendaDoRecebimentoIgualAAnteriorRecusadaNaEdicao) {
    gravaNoEditor([&] {
        campo("ID_PROPRIEDADE_RURAL").SetAsInteger(nova);
        campo("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(antiga);
    });
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back().text, QStringLiteral("Atenção! A Propriedade Rural do Recebimento não pode ser igual a da "
                                                    "Negociação. Por favor verifique!"));
    EXPECT_EQ(fazendas(), QStringLiteral("%1/%1").arg(antiga));
}

// ---------------------------------------------------------------------------------
// The slaughter scale and the slaughter itself (steps 1 and the detail's locks).

TEST_F(GravacaoOrdemCompra, EscalaFechadaEAbateComSeusLimites) {
    const qint64 ordem = OrdemCompraBuilder(base).lote({}, 2).cria();
    abreLista(ordem);
    EXPECT_FALSE(lista->VerificaExisteEscalaAbate());
    // Carcasses weighed but not yet in stock: no slaughter.
    EXPECT_FALSE(lista->VerificaExisteAbate());
    // Releases just the carcasses with carcaca1 = 2. That is enough for VerificaExisteAbate to
    // report a slaughter, so it does not wait for the whole lot to enter stock.
    base.exec(QStringLiteral("update orbex_pec.carcaca_pesagem set liberado_entrada = 1 where id_lote_abate in"
                             " (select id_lote_abate from orbex_pec.lote_abate where id_ordem_compra_gado = %1)"
                             " and carcaca1 = 2")
                  .arg(ordem));
    EXPECT_TRUE(lista->VerificaExisteAbate());

    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_fechamento = current_date where id_ordem_compra_gado = %1").arg(ordem));
    EXPECT_TRUE(lista->VerificaExisteEscalaAbate());
    // Nothing of the farmer or farm changed: the closed scale lets the save through.
    edita();
    campo("Observação").SetAsString(QStringLiteral("escala fechada"));
    EXPECT_TRUE(posta()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    // The farmer changed: refused.
    edita();
    campo("Código Pecuarista").SetAsInteger(1201);
    EXPECT_FALSE(posta());
    // The first 40 characters end right after "Escala", enough to tell this refusal from the
    // others. Using value(0) yields an empty string when no box was shown, so the comparison fails
    // cleanly instead of reading past the list.
    EXPECT_EQ(seam.Texts().value(0).left(40), QStringLiteral("ATENÇÃO! Operação não Permitida!. Escala"));
    // A refused post leaves the row in edit, so the rejected farmer is dropped explicitly before
    // the test ends.
    lista->MainTable.Cancel();
}

// ---------------------------------------------------------------------------------
// Billed lots (step 8): only an order whose every lot is billed is refused.

TEST_F(GravacaoOrdemCompra, LotesFaturadosNaoFaturadosECancelados) {
    struct Caso {
        const char* nome;
        std::vector<const char*> lotes;  // per lot: "faturado", "sem acerto", "cancelado", "nao liberado"
        bool recusa;
    };
    // A lot counts as billed when it has a release date and a settlement that is not cancelled.
    // The mixed cases keep one billed lot beside one that is not, to show that a single open lot
    // lets the save through. An order without lots must not pass for "all billed".
    const Caso casos[] = {
        {"sem lotes", {}, false},
        {"todos faturados", {"faturado", "faturado"}, true},
        {"um sem acerto", {"faturado", "sem acerto"}, false},
        {"um com acerto cancelado", {"faturado", "cancelado"}, false},
        {"acerto de lote ainda nao liberado", {"nao liberado"}, false},
    };
    // Each round creates its own order, since lots and settlements left from an earlier case would
    // otherwise count in the next one.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 ordem = OrdemCompraBuilder(base).cria();
        for (const char* lote : c.lotes) {
            const std::string tipo = lote;
            base.exec(QStringLiteral("insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,"
                                     " data_liberacao_fat) values (nextval('orbex_pec.sq_lote_abate'), %1, 1, %2)")
                          .arg(ordem)
                          .arg(tipo == "nao liberado" ? QStringLiteral("null") : QStringLiteral("current_date")));
            // The lot stays released but gets no settlement, so it is left as not billed.
            if (tipo == "sem acerto") continue;
            // Links a new settlement to the lot inserted just before. currval repeats the last
            // number that this session drew from a sequence, so the statement depends on the lot's
            // insert coming first and on both using the same connection. Adding 7000 derives a
            // separate link id for each settlement.
            base.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado)"
                                     " values (nextval('orbex_pec.sq_acerto'), %1, localtimestamp(0), %2);"
                                     "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
                                     " values (currval('orbex_pec.sq_acerto') + 7000, currval('orbex_pec.sq_acerto'),"
                                     " currval('orbex_pec.sq_lote_abate'))")
                          .arg(ordem)
                          .arg(tipo == "cancelado" ? 1 : 0));
        }
        abreLista(ordem);
        // The recorder of boxes lives through the whole loop; without clearing it, the count of
        // one expected below would include boxes from earlier rounds.
        seam.messages.clear();
        edita();
        campo("Observação").SetAsString(QStringLiteral("x"));
        EXPECT_EQ(posta(), !c.recusa);
        if (c.recusa) {
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, QStringLiteral("Operação não Permitida!\r\nOrdem de Compra Faturada!"));
            lista->MainTable.Cancel();
        }
        // The next round opens a new list on another order, so this one is released here. Clearing
        // the pointer keeps the fixture from holding the address of a freed form.
        lista->Free();
        lista = nullptr;
    }
}

// ---------------------------------------------------------------------------------
// The slaughter-date window around the server's today (step 11), the company's own.

TEST_F(GravacaoOrdemCompra, JanelaDaDataDeAbateComOsDoisExtremos) {
    const QDate hoje(2026, 3, 10);
    // Fixes the server's today so that the dates in the texts can be written out. The clock stands
    // at 15:30 while slaughter dates are entered at midnight: the case of 0 days passes, so the
    // window compares dates and ignores the time of day.
    setServerClock([hoje] { return QDateTime(hoje, QTime(15, 30)); });
    base.exec(QStringLiteral("update orbex_pec.parametros set dias_limite_abate = 3 where codigo_empresa = 1"));
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    abreLista(ordem);
    struct Caso {
        int dias;
        bool passa;
    };
    // Both limits are tried from each side. With 3 days around 10 March the window runs from the
    // 7th to the 13th: -3 and +3 are still accepted, -4 and +4 are refused with the same text.
    for (const Caso c : {Caso{-4, false}, Caso{-3, true}, Caso{0, true}, Caso{3, true}, Caso{4, false}}) {
        SCOPED_TRACE(c.dias);
        seam.messages.clear();
        edita();
        campo("Data Abate").SetAsDateTime(QDateTime(hoje.addDays(c.dias), QTime(0, 0)));
        EXPECT_EQ(posta(), c.passa);
        if (!c.passa) {
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, QStringLiteral("A Data do Abate deve estar entre: 07/03/2026 A 13/03/2026"));
            EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
            // Ends the refused edit, so that the next round starts from the stored row and not
            // from the rejected date.
            lista->MainTable.Cancel();
        }
    }
    // No days: only today.
    base.exec(QStringLiteral("update orbex_pec.parametros set dias_limite_abate = 0 where codigo_empresa = 1"));
    // The limit was changed to 0 while the list stayed open, and the next save must already obey
    // it. The window shrinks to a single day, 10/03 to 10/03, and tomorrow is outside it.
    seam.messages.clear();
    edita();
    campo("Data Abate").SetAsDateTime(QDateTime(hoje.addDays(1), QTime(0, 0)));
    EXPECT_FALSE(posta());
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("A Data do Abate deve estar entre: 10/03/2026 A 10/03/2026"));
    lista->MainTable.Cancel();
}

// ---------------------------------------------------------------------------------
// The calendar row and caption (steps 12, 13).

TEST_F(GravacaoOrdemCompra, LinhaECabecalhoDoCalendario) {
    // The builder sets the slaughter to today, so tomorrow is a real change of date and makes the
    // save work out the calendar row again.
    const QDate amanha = QDate::currentDate().addDays(1);
    const qint64 ordem = OrdemCompraBuilder(base).coluna(QStringLiteral("cabeca"), 42).cria();
    // Counts the orders already on that day before this one moves there. The count is the row
    // expected after the save, so rows start at 0: with two orders on the day, the moved one gets
    // row 2.
    const qint64 noDia = nova(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado where data_abate = '%1'")
                                  .arg(amanha.toString(Qt::ISODate)));
    const QString codigo = valor(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = %1")
                                     .arg(entidadeDaOrdem(base, ordem)))
                               .toString();
    abreLista(ordem);
    edita();
    campo("Data Abate").SetAsDateTime(QDateTime(amanha, QTime(0, 0)));
    // The assessor: a name longer than 20 characters is cut.
    campo("Código Assessor").SetAsInteger(1201);
    ASSERT_TRUE(posta()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(campo("campo_resource").AsInteger(), noDia);
    // Names are cut to 20 characters. "Pecuarista de Teste " is exactly 20 with its final space,
    // so the farmer's code drops out of the caption altogether, and the assessor's name ends at
    // "Ferreir". The lines are separated by CR LF, and the 42 head come from the column set in the
    // builder.
    EXPECT_EQ(campo("NUMERO_DESCRICAO_OC").AsString(),
              QStringLiteral("O.C: Nº %1\r\nPec: %2\r\nAss: João Batista Ferreir\r\nCabeças: 42")
                  .arg(ordem)
                  .arg((QStringLiteral("Pecuarista de Teste ") + codigo).left(20)));

    // Unchanged slaughter date: the row is not recounted; no assessor gives an empty name.
    edita();
    // A marker value: if the save counted the row again, the 7 would be overwritten. It must
    // survive because the slaughter date is not touched in this edit.
    campo("campo_resource").SetAsInteger(7);
    campo("Código Assessor").SetValue(QVariant());
    ASSERT_TRUE(posta());
    EXPECT_EQ(campo("campo_resource").AsInteger(), 7);
    // The caption is rebuilt even though the calendar row is kept. A missing assessor leaves the
    // label "Ass: " with nothing after it, and the line itself remains.
    EXPECT_TRUE(campo("NUMERO_DESCRICAO_OC").AsString().contains(QStringLiteral("\r\nAss: \r\n")));
}

// ---------------------------------------------------------------------------------
// The price table in force (step 23).

TEST_F(GravacaoOrdemCompra, TabelaDePrecoVigenteNaNovaOrdem) {
    // Turns the price table check on for company 1 and removes the existing price tables, so that
    // the outcome depends on the one inserted further down.
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set validar_cota_oc = 2, cota_abate_data_digitacao = 0"
                             " where codigo_empresa = 1;"
                             "delete from orbex_pec.preco_originacao_item; delete from orbex_pec.preco_originacao;"));
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    abreLista(ordem);
    // An edited order keeps its table, with none in force.
    edita();
    campo("Observação").SetAsString(QStringLiteral("sem tabela"));
    EXPECT_TRUE(posta()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();

    // Copies the fields that a valid new order needs while the saved order is still the current
    // row. After Insert the data set stands on a new row, and these values could no longer be read
    // from it.
    std::vector<std::pair<QString, QVariant>> partes;
    for (const char* nome : {"Código Pecuarista", "Pecuarista", "ID_PECUARISTA", "ID_ENTIDADE_PROPRIETARIO",
                             "ID_PROPRIEDADE_RURAL", "Código Funcionário", "ID_DESTINO_ABATE", "SIGLA"})
        partes.emplace_back(QString::fromUtf8(nome), campo(nome).Value());
    // Starts a new row and fills it from the copied values. It runs once without a price table and
    // once with one, so the two attempts differ in nothing but the table's presence.
    auto novaOrdem = [&] {
        lista->MainTable.Insert();
        for (const auto& [nome, v] : partes) lista->MainTable.FieldByName(nome).SetValue(v);
    };
    seam.messages.clear();
    novaOrdem();
    EXPECT_FALSE(posta());
    // The message quotes the current date, since this test does not replace the server clock.
    // Compare the edit saved above, which passed under the same settings because it was not a new
    // order.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!")
                                         .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    // Discards the refused new row; the second attempt must start from a fresh Insert.
    lista->MainTable.Cancel();

    // The table's validity runs from five days ago to five days ahead, so it covers today whenever
    // the test runs. Its id 61 is what the saved order must carry afterwards.
    base.exec(QStringLiteral("insert into orbex_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, situacao,"
                             " vigencia_inicial, vigencia_final) values (61, 1, 'Tabela de março', 'A', current_date - 5, current_date + 5);"
                             "insert into orbex_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao,"
                             " id_especie_gado, valor_base, valor_margem_negociacao) values (1, 61, 1, 300, 5)"));
    novaOrdem();
    ASSERT_TRUE(posta()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(campo("ID_PRECO_ORIGINACAO").AsInteger(), 61);
}

// ---------------------------------------------------------------------------------
// The delete guard and the checks of closing and reopening.

TEST_F(GravacaoOrdemCompra, ExclusaoApagaAsModificacoesDaOrdem) {
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 5, 18, 300).cria();
    // Calls the logging procedure so that the order has a recorded modification to delete along
    // with it. The payment term row is added by hand in the next statement, tied to the
    // modification just logged.
    executaNaSessao(QStringLiteral("call orbex_pec.pkg_ordem_compra_gado__gera_log_modificao_oc(%1)").arg(ordem));
    base.exec(QStringLiteral("insert into orbex_pec.modifica_oc_prazo (id_modifica_oc_prazo, id_modifica_oc, id_ordem_compra_gado)"
                             " select 1, id_modifica_oc, %1 from orbex_pec.modifica_oc where id_ordem_compra_gado = %1")
                  .arg(ordem));
    abreLista(ordem);
    // The counts below query the database directly, so the deletion has to be applied and
    // committed first; Delete alone acts on the data set's current row.
    lista->MainTable.Delete();
    lista->MainTable.ApplyUpdates();
    lista->MainTable.CommitUpdates();
    // Checks the three modification tables as well as the order itself, so a row left behind in
    // one of them is reported under that table's name.
    for (const char* tabela : {"modifica_oc_item", "modifica_oc_prazo", "modifica_oc", "ordem_compra_gado"})
        EXPECT_EQ(nova(QStringLiteral("select count(*) from orbex_pec.%1 where id_ordem_compra_gado = %2").arg(QString::fromUtf8(tabela)).arg(ordem)),
                  0)
            << tabela;
}

TEST_F(GravacaoOrdemCompra, PercentualDasFormasDePagamentoNoFechamento) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    abreLista(ordem);
    struct Caso {
        std::vector<double> parcelas;
        const char* percentual;  // nullptr: passes
    };
    // The check refuses a total below 100 and lets a higher one through: 60 + 45 = 105 passes
    // although the text speaks of "igual a 100%". 50 + 49.99 is shown as "99,99" with a decimal
    // comma, and an order without payment lines is refused with "0".
    const Caso casos[] = {{{50, 50}, nullptr}, {{60, 45}, nullptr}, {{50, 49.99}, "99,99"}, {{}, "0"}};
    for (const Caso& c : casos) {
        // Empties the table before each case, so that percentages do not add up across cases and
        // the ids, counted from 1 again, do not collide.
        base.exec(QStringLiteral("delete from orbex_pec.forma_pagamento_ordem_compra"));
        int i = 0;
        for (double p : c.parcelas)
            base.exec(QStringLiteral("insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra,"
                                     " id_ordem_compra_gado, codigo_forma_pagamento, porcentagem) values (%1, %2, 1, %3)")
                          .arg(++i)
                          .arg(ordem)
                          .arg(p));
        seam.messages.clear();
        if (c.percentual == nullptr) {
            EXPECT_NO_THROW(lista->validaFormaPagamento(static_cast<double>(ordem)));
            EXPECT_TRUE(seam.messages.empty());
        } else {
            // The refusal works in two parts: the box tells the user what is wrong, and EAbort
            // then stops the closing that called the check. A caller must let the exception pass,
            // or the closing would go on.
            EXPECT_THROW(lista->validaFormaPagamento(static_cast<double>(ordem)), db::EAbort);
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text,
                      QStringLiteral("Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento "
                                     "seja igual a 100%! \rPercentual informado na Ordem de Compra: %1%!")
                          .arg(QString::fromUtf8(c.percentual)));
            EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
        }
    }
}

TEST_F(GravacaoOrdemCompra, PlanejamentoFinalizadoImpedeAReabertura) {
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("FE")).cria();
    abreLista(ordem);
    base.exec(QStringLiteral("insert into orbex_pec.transporte_animal (id_transporte_animal, id_ordem_compra_gado) values (1, %1)").arg(ordem));
    // A transport plan by itself does not prevent reopening. The order is closed (FE) and its plan
    // has no data_encerramento, so the check returns true without showing a box.
    EXPECT_TRUE(lista->ValidaPlanejamentos());
    EXPECT_TRUE(seam.messages.empty());
    base.exec(QStringLiteral("update orbex_pec.transporte_animal set data_encerramento = current_date"));
    // Filling data_encerramento is the single change since the call above, and it turns the answer
    // into a refusal. The method reads the plans anew on each call, as the list has stayed open
    // throughout.
    EXPECT_FALSE(lista->ValidaPlanejamentos());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text,
              QStringLiteral("ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado "
                             "para a mesma.\rPara realizar essa operação será necessário desfazer a finalização do(s) "
                             "planejamento(s) de transporte desta ordem de compra!"));
}

TEST_F(GravacaoOrdemCompra, AprovacaoAutomaticaPedeAprovacaoDeOrdens) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    abreLista(ordem);
    struct Caso {
        int acimaWf, cota, aprovacao;
        bool valida;
    };
    // Refused only when aprovacao_preco_acima_wf is 1, validar_cota_oc is 2 and
    // aprovacao_ordem_compra is 0. The other rows each change one of these three values from the
    // refused combination, and that alone makes the setup valid.
    for (const Caso c : {Caso{1, 2, 0, false}, Caso{1, 2, 1, true}, Caso{0, 2, 0, true}, Caso{1, 1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.acimaWf << c.cota << c.aprovacao);
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set aprovacao_preco_acima_wf = %1, validar_cota_oc = %2"
                                 " where codigo_empresa = 1; update orbex_pec.parametros set aprovacao_ordem_compra = %3"
                                 " where codigo_empresa = 1")
                      .arg(c.acimaWf)
                      .arg(c.cota)
                      .arg(c.aprovacao));
        seam.messages.clear();
        EXPECT_EQ(lista->validarParametrizacaoAprovacaoPrecoAcimaTabela(), c.valida);
        // A valid combination must be silent and an invalid one must show a single box, so the
        // message count is checked in both directions.
        EXPECT_EQ(seam.messages.size(), c.valida ? 0u : 1u);
        if (!c.valida) {
            EXPECT_EQ(seam.Texts().value(0),
                      QStringLiteral("Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É "
                                     "ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra de "
                                     "Matéria-Prima"));
        }
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------
// The registration lookup of a company farmer (step 5), against a fake e-doc manager
// that records the lookups and answers as each case says.

std::string consultaCadastro(const char* cSit) {
    // Builds the manager's answer with nothing variable but cSit. The cStat of 111, "one
    // registration found", is the same in each answer, so an accepted or refused farmer depends on
    // the state of the registration and not on whether the lookup succeeded.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
                       "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><cStat>111</cStat>"
                       "<xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>MS</UF><CNPJ>08412765000140</CNPJ>"
                       "<infCad><IE>283456789</IE><CNPJ>08412765000140</CNPJ><UF>MS</UF><cSit>") +
           cSit + "</cSit><xNome>AGROPECUARIA DE TESTE LTDA</xNome></infCad></infCons></retConsCad>";
}

// Adds a local HTTP server in the role of the e-doc manager and turns the builder's farmer into a
// company. The tests then look at two things: whether the save passed, and how many requests
// reached the server.
class CadastroPecuaristaJuridico : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        // Replaces the settings of company 1 so that the lookup goes to the fake server's host and
        // port.
        base.exec(QStringLiteral("delete from orbex_nfe.parametros where codigo_empresa = 1"));
        base.insert(QStringLiteral("orbex_nfe.parametros"), {{"codigo_empresa", 1},
                                                             {"edoc_host", QString::fromStdString(manager.host())},
                                                             {"edoc_porta", manager.port()},
                                                             {"edoc_grupo", QStringLiteral("1")},
                                                             {"edoc_usuario", QStringLiteral("edoc")},
                                                             {"edoc_senha", QStringLiteral("senha-de-teste")}});
        ordem = OrdemCompraBuilder(base).cria();
        entidade = entidadeDaOrdem(base, ordem);
        // The builder creates a natural person, who is not looked up. Type J together with a CNPJ
        // and a state makes the farmer one whose registration is checked, and the same CNPJ and
        // state are expected in the request.
        base.exec(QStringLiteral("update orbex_ven.entidade set tipo_entidade = 'J', cpf_cnpj = '08412765000140', uf = 'MS'"
                                 " where id_entidade = %1")
                      .arg(entidade));
        outra = outraFazenda(base, ordem);
    }
    // Sets the answer for the requests that follow, until it is called again. A status such as 500
    // plays a manager that is reachable but fails.
    void responde(const std::string& corpo, int status = 200) {
        ScriptedReply r;
        r.status = status;
        r.body = corpo;
        r.contentType = "application/xml";
        manager.setDefaultReply(r);
    }
    // The number grows over the whole test, so compare it with an earlier reading or with the
    // running total.
    size_t consultas() const { return manager.requests().size(); }

    FakeHttpServer manager;
    qint64 ordem = 0, entidade = 0, outra = 0;
};

const QString kCnpjInativo =
    QStringLiteral("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.");
// Kept apart from the inactive text: this one means that no verdict was obtained, be it a failed
// connection or an error status. The save is refused in both situations.
const QString kSemStatus = QStringLiteral("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão "
                                          "ocorreu. Por favor, tente novamente mais tarde.");

TEST_F(CadastroPecuaristaJuridico, TrocaDeFazendaConsultaEAceitaOuRecusa) {
    struct Caso {
        const char* nome;
        std::string resposta;
        int status;
        QString recusa;  // empty: saved
    };
    const Caso casos[] = {
        {"ativo", consultaCadastro("1"), 200, {}},
        {"inativo", consultaCadastro("0"), 200, kCnpjInativo},
        {"erro do gerenciador", "falha interna", 500, kSemStatus},
    };
    abreLista(ordem);
    // The two farms to switch between. The index moves on only after a successful save, so the
    // farm entered always differs from the stored one: the first case saves outra, and the two
    // refused cases after it both try to return to the original farm.
    const qint64 fazendas[] = {outra, fazendaDaOrdem(base, ordem)};
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The answers are cached in the database. Without emptying the cache, a later case with
        // the same CNPJ could be served from it and never see its own scripted reply.
        base.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        responde(c.resposta, c.status);
        const size_t antes = consultas();
        seam.messages.clear();
        edita();
        campo("ID_PROPRIEDADE_RURAL").SetAsInteger(fazendas[i % 2]);
        const bool gravou = posta();
        // Exactly one request per save, also when the manager answers with status 500: the error
        // is reported to the user and the lookup is not repeated.
        EXPECT_EQ(consultas(), antes + 1);
        EXPECT_EQ(gravou, c.recusa.isEmpty()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
        if (gravou) {
            ++i;
            // The request must carry the farmer's own CNPJ and state in its address. This is
            // checked after the accepted lookup, where a wrong number would otherwise go
            // unnoticed.
            EXPECT_NE(manager.requests().back().target.find("CNPJConsCad=08412765000140&UF=MS"), std::string::npos)
                << manager.requests().back().target;
        } else {
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, c.recusa);
            EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
            lista->MainTable.Cancel();
        }
    }
}

TEST_F(CadastroPecuaristaJuridico, SoNovaOrdemOuFazendaTrocadaConsultam) {
    // The manager would accept the company, so the saves below succeed and the request count alone
    // tells whether a lookup took place.
    responde(consultaCadastro("1"));
    abreLista(ordem);
    // The farm unchanged: no lookup.
    edita();
    campo("Observação").SetAsString(QStringLiteral("sem troca"));
    ASSERT_TRUE(posta());
    EXPECT_EQ(consultas(), 0u);

    // A new order of the company farmer: a lookup.
    std::vector<std::pair<QString, QVariant>> partes;
    // The values are taken from the saved order before Insert leaves it, and they are used for
    // both new orders below, so the second differs from the first only in the farmer's type.
    for (const char* nome : {"Código Pecuarista", "Pecuarista", "ID_PECUARISTA", "ID_ENTIDADE_PROPRIETARIO",
                             "ID_PROPRIEDADE_RURAL", "Código Funcionário", "ID_DESTINO_ABATE", "SIGLA"})
        partes.emplace_back(QString::fromUtf8(nome), campo(nome).Value());
    lista->MainTable.Insert();
    for (const auto& [nome, v] : partes) lista->MainTable.FieldByName(nome).SetValue(v);
    ASSERT_TRUE(posta()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(consultas(), 1u);

    // A natural person is never looked up, not even on a new order.
    base.exec(QStringLiteral("update orbex_ven.entidade set tipo_entidade = 'F' where id_entidade = %1").arg(entidade));
    lista->MainTable.Insert();
    for (const auto& [nome, v] : partes) lista->MainTable.FieldByName(nome).SetValue(v);
    ASSERT_TRUE(posta());
    // The count is cumulative: still 1, which is the lookup made for the company's new order
    // above.
    EXPECT_EQ(consultas(), 1u);
}

TEST_F(CadastroPecuaristaJuridico, ManagerForaDoArRecusaAGravacao) {
    // Nothing listens on this port, so the connection itself fails. The settings are changed
    // before the list opens, and the farm is then switched because an edit that keeps the farm
    // would make no lookup at all.
    base.exec(QStringLiteral("update orbex_nfe.parametros set edoc_porta = %1 where codigo_empresa = 1").arg(FakeHttpServer::unusedPort()));
    abreLista(ordem);
    edita();
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(outra);
    EXPECT_FALSE(posta());
    // Comparing the whole list checks the text and also that no other box appeared. It is the same
    // text as for status 500, and the order in the database must still not have the new farm.
    EXPECT_EQ(seam.Texts(), QStringList{kSemStatus});
    EXPECT_NE(fazendaDaOrdem(base, ordem), outra);
}

}  // namespace
