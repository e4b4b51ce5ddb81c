// The cancellation of a manual invoice through the list's operation and its dialog
// (headless, the modal seam scripted), on a small plant of its own: company 901 bills,
// company 902 receives stock transfers in a database of its own, reached through the
// link "DESTINO" configured over a second real database of the server (postgres_fdw).
//
// Plant: invoice 99660 (number 321, today, customer 99601, category 99601 with asset
// control, NF-e 99665), its item 99661 selling asset 99671, which stood at cost
// object 5, place 6 with "Ana", status "A", note "Galpão" before the invoice; titles
// 99681 and 99682 with collection instructions and 99683 without; the transfer
// 99691 to warehouse 99651 of company 902; supplier 99601 is the customer's entity.

#include <QDate>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/DatabaseLink.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Cancela.h"
#include "tests/support/InjecaoFalha.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The trailing space is part of the expected text, because the tests that use it compare the whole
// message and not a fragment.
const char* const kJaExisteEntrada =
    "Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número ligada à ela! ";

// The list's cancellation on invoice `chave`: the dialog gets `motivo` and OK, the
// question gets `resposta`.
void cancelaNaLista(TF_Nota_Avulsa& lista, ui::ScriptedSeam& seam, int chave, const QString& motivo, int resposta = ui::mrYes) {
    // The callers change rows straight in the database while the form stays open, so the query is
    // closed and FormShow run again before the lookup; without that the list could stand on rows
    // read for an earlier case.
    lista.Q_Nota_Saida.Close();
    lista.FormShow(&lista);
    // ASSERT_TRUE returns from this helper alone, which is why it has to be void. When the invoice
    // is not found nothing is clicked, and the caller goes on to its own expectations.
    ASSERT_TRUE(lista.Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave));
    seam.messages.clear();
    // The answer and the dialog script have to be in place before the click at the end, because
    // question and dialog are met inside it.
    seam.AnswerMessage(resposta);
    // The reason is captured by copy, so the script does not depend on the caller's string staying
    // alive. The cast to a reference throws std::bad_cast should another window open in place of
    // the cancellation dialog.
    seam.OnShowModal([motivo](QWidget& janela) {
        auto& d = dynamic_cast<TF_Nota_Avulsa_Cancela&>(janela);
        d.Edit_Motivo->SetText(motivo);
        d.B_OK->Click();
        return int(ui::mrOk);
    });
    lista.b_cancelaClick(nullptr);
}

// gtest builds a new fixture for each test, with its own pair of databases and session. Within a
// test the loops reuse them and have to restore what a case changes.
class NotaAvulsaCancela : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset starts in its sold state (cost object 9, place 8, "Cliente", "V", "Vendido"),
        // which differs in each of these columns from the earlier values kept on the invoice's
        // item, so a restore shows in the state line.
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais) values"
            "  (901, 'Planta Teste', 'FRIG', 1058), (902, 'Filial Destino', 'FRIG', 1058);"
            "update orbex_fis.empresa set dblink = 'DESTINO' where codigo_empresa = 902;"
            "insert into orbex_fin.indice (codigo_indice, descricao) values (1, 'Real');"
            "update orbex.config_orbex set moeda_nacional = 1, calculo_faturamento = null, ativa_log_auditoria = 0;"
            "insert into orbex_ven.parametros (codigo_empresa, especie, serie, utiliza_nfe, identificacao_ambiente_nfe,"
            "  codigo_baixa_cancelamento_nota, codigo_instrucao_cancelamento) values (901, 'NFe', '1', 0, 2, 'CAN', 99652);"
            "insert into orbex_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) values"
            "  (99651, 'Protestar'), (99652, 'Cancelamento');"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa) values (99601, 99601, 1);"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) values"
            "  (99601, 99601, 'Casa de Carnes Pioneira', '11111111000111', 'MS');"
            "insert into orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) values (99601, 99601, 'Casa de Carnes Pioneira');"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permite_nota_avulsa, operacao,"
            "  controle_patrimonial) values (99601, 'Venda de Bem', 1, 'V', 1), (99602, 'Venda Avulsa', 1, 'V', 0);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, situacao, emitente) values (99665, 'A', 0);"
            "insert into orbex_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) values (99651, 'Destino', 902);"
            "insert into orbex_fis.bem (id_bem, codigo_bem, descricao, data_baixa, codigo_objeto_custo, id_local, responsavel,"
            "  situacao, observacao_local) values (99671, 'B-1', 'Câmara fria', current_date, 9, 8, 'Cliente', 'V', 'Vendido');"));
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", 99660}, {"codigo_empresa", 901}, {"especie", "NFe"},
                                             {"serie", "1"}, {"nota_saida", 321}, {"origem", "M"}, {"data_emissao", hoje()},
                                             {"data_saida", hoje()}, {"codigo_indice", 1}, {"codigo_cliente", 99601},
                                             {"sequencial_categoria_pedido", 99601}, {"total_produtos", 100},
                                             {"valor_total", 100}, {"id_nota_fiscal", 99665},
                                             {"observacoes_livros_fiscais", "nota anterior"}});
        // Title 99681 has one instruction, 99682 has two and 99683 has none. The two rows of 99682
        // would expose a cancellation that walks instructions in place of titles. After a correct
        // one there are 5 instruction rows: these 3 plus one for each of the two titles.
        base.exec(QStringLiteral(
            "insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, valor_total, id_bem,"
            "  objeto_custo_bem_anterior, id_local_bem_anterior, responsavel_bem_anterior, situacao_anterior,"
            "  observacao_local_bem_anterior) values (99661, 99660, 100, 99671, 5, 6, 'Ana', 'A', 'Galpão');"
            "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) values"
            "  (99681, 901, 40), (99682, 901, 60), (99683, 901, 10);"
            "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
            "  sequencial_nota_saida) values (99681, 99681, 99660), (99682, 99682, 99660), (99683, 99683, 99660);"
            "insert into orbex_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber)"
            "  values (99681, 99651, 99681), (99682, 99651, 99682), (99683, 99651, 99682);"
            "insert into orbex_mat.transferencia (id_transferencia, sequencial_nota_saida, codigo_almoxarifado_destino)"
            "  values (99691, 99660, 99651);"));
        // Only the orbex_mat schema of the second database is made reachable, enough to look for
        // incoming invoices; the last test of this fixture relies on orbex_fin staying out of
        // reach.
        base.linkTo(destino, QStringLiteral("DESTINO"), {QStringLiteral("orbex_mat")});
        sessao = base.openSession();
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(901)")};
        empresa.ExecSQL();
        lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
        // The list shows cancelled invoices too.
        lista->CkbCanceladas->SetChecked(true);
    }
    // gtest runs TearDown even when SetUp stopped early, hence the test for a null list. The form
    // has no owner, so it is released here, before the members it works with are destroyed.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista) lista->Free();
    }

    // An ISO date is also how PostgreSQL casts a date to text in its default style, so the value
    // can stand for data_baixa in the expected state.
    static QString hoje() { return QDate::currentDate().toString(Qt::ISODate); }
    // The incoming invoice of the destination database: number 321 of supplier 99601 issued today.
    void entradaNoDestino() const {
        destino.exec(QStringLiteral("insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
                                    " nota_entrada, data_emissao, data_entrada) values (99601, 902, 99601, 321, current_date, current_date)"));
    }
    // Everything the cancellation may write, in one line.
    QString estado() const {
        // The third argument of array_to_string writes a null as nothing but keeps its separator,
        // so the positions stay fixed: a cleared data_baixa reads as "Galpão||99681". Titles are
        // joined in key order as key, code and whether written off, for example 99681:CAN:true,
        // with "-" for no code. The last number counts the instruction rows.
        return base
            .scalar(QStringLiteral(
                "select array_to_string(array[ns.situacao, ns.observacoes_livros_fiscais, nf.situacao,"
                "  b.codigo_objeto_custo::text, b.id_local::text, b.responsavel, b.situacao, b.observacao_local, b.data_baixa::text,"
                "  (select string_agg(t.sequencial_titulo_receber || ':' || coalesce(t.codigo_tipo_baixa, '-') || ':' ||"
                "          (t.data_baixa is not null), ',' order by t.sequencial_titulo_receber) from orbex_fin.titulo_receber t),"
                "  (select count(*) from orbex_fin.instrucao_titulo)::text], '|', '')"
                "  from orbex_mat.nota_saida ns, orbex_nfe.nota_fiscal nf, orbex_fis.bem b"
                " where ns.sequencial_nota_saida = 99660 and nf.id_nota_fiscal = 99665 and b.id_bem = 99671"))
            .toString();
    }
    void cancela(const QString& motivo, int resposta = ui::mrYes) { cancelaNaLista(*lista, seam, 99660, motivo, resposta); }
    // The confirmation question is logged as a message too. When it is the last text, no refusal
    // message came after it: either the answer was "no" or the cancellation ran through.
    QString ultimaMensagem() const { return seam.messages.empty() ? QString() : seam.messages.back().text; }

    // Members are destroyed in reverse order of declaration, so the session is closed before the
    // two databases go away.
    TestDatabase base;
    TestDatabase destino;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    TF_Nota_Avulsa* lista = nullptr;
};

// Read against estado(): no status on the invoice, the old note, the NF-e still "A", the asset as
// sold with its write-off date in %1, three open titles and the three seeded instructions.
const char* const kIntacta = "|nota anterior|A|9|8|Cliente|V|Vendido|%1|99681:-:false,99682:-:false,99683:-:false|3";

TEST_F(NotaAvulsaCancela, CancelsWithAssetsAndTitlesUnlessTheDestinationHoldsTheInvoice) {
    const QString hojeBem = hoje();
    const QString intacta = QString::fromUtf8(kIntacta).arg(hojeBem);
    // Cancelled: the NF-e by the package, the reason replaces the notes, the asset is
    // back where it stood (held again), the two titles with instructions are written
    // off once each with the cancellation instruction, the third one is left.
    const QString cancelada = QStringLiteral("C|Erro de digitação|C|5|6|Ana|A|Galpão||99681:CAN:true,99682:CAN:true,99683:-:false|5");
    struct Caso {
        const char* nome;
        const char* preparo;  // on this database
        bool entrada;         // the destination holds invoice 321 of the supplier
        int resposta;
        QString esperado;
        const char* mensagem;
    };
    // In the third case the destination's 321 no longer matches the invoice, renumbered 322, and
    // in the fourth there is no link to ask through, so both are cancelled although the incoming
    // invoice exists. In the last one the category has no asset control: the asset keeps 9, 8 and
    // "Cliente" while the titles are still written off.
    const Caso casos[] = {
        {"\"Não\" à pergunta", "select 1", false, ui::mrNo, intacta, "Confirma o cancelamento da Nota de Saida!"},
        {"entrada de mesmo número no destino", "select 1", true, ui::mrYes, intacta, kJaExisteEntrada},
        {"outro número no destino", "update orbex_mat.nota_saida set nota_saida = 322 where sequencial_nota_saida = 99660", true,
         ui::mrYes, cancelada, "Confirma o cancelamento da Nota de Saida!"},
        {"empresa de destino sem link", "update orbex_fis.empresa set dblink = null where codigo_empresa = 902", true, ui::mrYes,
         cancelada, "Confirma o cancelamento da Nota de Saida!"},
        {"categoria sem controle patrimonial",
         "update orbex_mat.nota_saida set sequencial_categoria_pedido = 99602 where sequencial_nota_saida = 99660", false, ui::mrYes,
         QStringLiteral("C|Erro de digitação|C|9|8|Cliente|V|Vendido|%1|99681:CAN:true,99682:CAN:true,99683:-:false|5").arg(hojeBem),
         "Confirma o cancelamento da Nota de Saida!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh invoice for every case.
        base.exec(QStringLiteral(
            "update orbex_mat.nota_saida set situacao = null, observacoes_livros_fiscais = 'nota anterior', nota_saida = 321,"
            "  sequencial_categoria_pedido = 99601 where sequencial_nota_saida = 99660;"
            "update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 99665;"
            "update orbex_fis.bem set codigo_objeto_custo = 9, id_local = 8, responsavel = 'Cliente', situacao = 'V',"
            "  observacao_local = 'Vendido', data_baixa = current_date;"
            "update orbex_fin.titulo_receber set data_baixa = null, codigo_tipo_baixa = null;"
            "delete from orbex_fin.instrucao_titulo where sequencial_instrucao_receber not in (99681, 99682, 99683);"
            "update orbex_fis.empresa set dblink = 'DESTINO' where codigo_empresa = 902;"));
        // The destination is emptied as well, since the second, third and fourth cases add the
        // same key 99601 to it.
        destino.exec(QStringLiteral("delete from orbex_mat.nota_entrada"));
        base.exec(QString::fromUtf8(c.preparo));
        if (c.entrada) entradaNoDestino();
        // EAbort is swallowed so that state, message and transaction are judged in the same way
        // after a refusal and after a success; other exceptions still fail the test.
        try {
            cancela(QStringLiteral("Erro de digitação"), c.resposta);
        } catch (const db::EAbort&) {
        }
        EXPECT_EQ(estado(), c.esperado);
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
        // A transaction left open would keep its row locks and could block the reset of the next
        // case.
        EXPECT_FALSE(sessao->InTransaction());
    }
    // The list shows the cancelled invoice, still current.
    EXPECT_EQ(lista->Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 99660);
    // This depends on the last case of the table being one that cancels; a refused case placed at
    // the end would leave the status empty.
    EXPECT_EQ(lista->Q_Nota_Saida.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("C"));
}

TEST_F(NotaAvulsaCancela, AFaultAtAnyStepLeavesEverythingAsItWas) {
    const QString intacta = QString::fromUtf8(kIntacta).arg(hoje());
    struct Caso {
        const char* tabela;
        const char* evento;
        const char* condicao;
    };
    // The condition on 99682 lets the work for title 99681 pass, so the fault can strike with one
    // title already written off, and that write has to be undone as well.
    const Caso casos[] = {
        {"orbex_nfe.nota_fiscal", "before update", ""},
        {"orbex_mat.nota_saida", "before update", ""},
        {"orbex_fis.bem", "before update", ""},
        {"orbex_fin.titulo_receber", "before update", "NEW.sequencial_titulo_receber = 99682"},
        {"orbex_fin.instrucao_titulo", "before insert", "NEW.sequencial_titulo_receber = 99682"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        testsupport::InjetaFalha(base, QString::fromLatin1(c.tabela), QString::fromLatin1(c.evento), testsupport::Falha::Erro,
                                 QString::fromLatin1(c.condicao));
        // Declared outside the try so that it stays empty when nothing is thrown; the check for
        // the injected text then fails, as it does for an error with another cause.
        QString erro;
        try {
            cancela(QStringLiteral("Falha"));
        } catch (const db::EDatabaseError& e) {
            erro = e.Message();
        }
        EXPECT_TRUE(erro.contains(QStringLiteral("falha injetada"))) << erro.toStdString();
        // No reset is made between these cases: an unchanged state after one fault is what lets
        // the next start from the same plant.
        EXPECT_EQ(estado(), intacta);
        EXPECT_FALSE(sessao->InTransaction());
        // Left in place, this fault would still fire in the next round and could hide the step
        // meant to fail there.
        testsupport::RetiraFalhas(base);
    }
}

TEST_F(NotaAvulsaCancela, ASecondWorkstationsCancellationIsNeverDoubled) {
    // The other workstation cancels invoice 99660 as the dialog does, under the invoice's
    // lock, and commits once this cancellation waits on that lock; this one then finds
    // the invoice cancelled and refuses, so the titles are written off once.
    testsupport::SegundaEstacao outra(
        base, {QStringLiteral("select situacao from orbex_mat.nota_saida where sequencial_nota_saida = 99660 for update"),
               QStringLiteral("call orbex_mat.pkg_nota_saida__cancela_nota_saida_avulsa(99660)"),
               QStringLiteral("update orbex_mat.nota_saida set observacoes_livros_fiscais = 'Cancelada na outra estação', situacao = 'C'"
                              " where sequencial_nota_saida = 99660"),
               QStringLiteral("call orbex_mat.pkg_item_nota_servico__atualiza_bem(99660, 99671, null, '', 5, 6, 'Ana', null, '', 'A', 'Galpão')"),
               QStringLiteral("call orbex_nfe.pkg_nota_fiscal__gera_cancelamento_titulo(99681, 901, 40, 40)"),
               QStringLiteral("call orbex_nfe.pkg_nota_fiscal__gera_cancelamento_titulo(99682, 901, 60, 60)")});
    try {
        cancela(QStringLiteral("Erro de digitação"));
    } catch (const db::EAbort&) {
    }
    EXPECT_EQ(outra.Termina(), "");
    // The other workstation's note survives and the instruction count is 5; a second run over the
    // two titles would have added two more rows, giving 7.
    EXPECT_EQ(estado(),
              QStringLiteral("C|Cancelada na outra estação|C|5|6|Ana|A|Galpão||99681:CAN:true,99682:CAN:true,99683:-:false|5"));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("A Nota de Saída já está cancelada ou não existe mais."));
    EXPECT_FALSE(sessao->InTransaction());
}

TEST_F(NotaAvulsaCancela, ALinkNamedByDataIsUsedOnlyWhenConfigured) {
    const QString intacta = QString::fromUtf8(kIntacta).arg(hoje());
    struct Caso {
        const char* dblink;
        const char* mensagem;
    };
    // The first four names are refused for their form: a semicolon with spaces, a quote, a dot,
    // and the double underscore that separates link and schema in the far schema names. MATRIZ is
    // well formed and fails because no link of that name is configured, which the different
    // message shows.
    const Caso casos[] = {
        {"DESTINO; DROP TABLE x", "O link de banco de dados \"DESTINO; DROP TABLE x\" não é um nome válido de link."},
        {"DESTINO'--", "O link de banco de dados \"DESTINO'--\" não é um nome válido de link."},
        {"DESTINO.WORLD", "O link de banco de dados \"DESTINO.WORLD\" não é um nome válido de link."},
        {"destino__orbex", "O link de banco de dados \"destino__orbex\" não é um nome válido de link."},
        {"MATRIZ", "O link de banco de dados \"MATRIZ\" não está configurado neste banco de dados."},
    };
    // Over a working link this incoming invoice would stop the cancellation too and leave the same
    // state, so it is the message that proves the name was refused.
    entradaNoDestino();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dblink);
        // Quotes are doubled so that a value such as DESTINO'-- is stored as it stands; in the
        // statement it is written 'DESTINO''--'.
        base.exec(QStringLiteral("update orbex_fis.empresa set dblink = %1 where codigo_empresa = 902")
                      .arg(QLatin1Char('\'') + QString::fromUtf8(c.dblink).replace(QLatin1Char('\''), QStringLiteral("''")) +
                           QLatin1Char('\'')));
        try {
            cancela(QStringLiteral("x"));
        } catch (const db::EAbort&) {
        }
        // Unlike a null link, which lets the cancellation go ahead, an unusable name stops it.
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(estado(), intacta);
    }
    // The layer itself: any case of a configured name, its far tables quoted by the
    // layer; a schema the link does not reach is refused.
    const db::DatabaseLink link = db::DatabaseLink::Resolve(*sessao, QStringLiteral("Destino"));
    // The far schema is made of the link name, two underscores and the schema, in lower case and
    // with each part quoted.
    EXPECT_EQ(link.Table(QStringLiteral("ORBEX_MAT.NOTA_ENTRADA")), QStringLiteral("\"destino__orbex_mat\".\"nota_entrada\""));
    EXPECT_EQ(link.Rewrite(QStringLiteral("SELECT 1 FROM ORBEX_MAT.NOTA_ENTRADA@MASTER NE, ORBEX_MAT.X@OUTRO"), QStringLiteral("MASTER")),
              QStringLiteral("SELECT 1 FROM \"destino__orbex_mat\".\"nota_entrada\" NE, ORBEX_MAT.X@OUTRO"));
    EXPECT_THROW(link.Table(QStringLiteral("ORBEX_FIN.TITULO_RECEBER")), db::ELinkRefused);
}

// The demo's road: the transfers 6701 and 6702 to the Rio Verde branch, whose own
// database (the demo's far database) the link FILIAL of company 2 reaches.
TEST(NotaAvulsaCancelaDemo, TheBranchsDatabaseDecidesOverTheDemosLink) {
    // This test has no fixture: the demo template brings its own invoices and link, so nothing is
    // seeded here.
    TestDatabase base{TestDatabase::Template::Demo};
    const std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_Nota_Avulsa* lista = ui::Create<TF_Nota_Avulsa>(nullptr);
    lista->Show();
    lista->CkbCanceladas->SetChecked(true);
    // In SQL a null operand makes the whole concatenation null, so both columns are coalesced; an
    // invoice with no status and no notes reads "-|".
    const auto situacao = [&base](int chave) {
        return base
            .scalar(QStringLiteral("select coalesce(situacao, '-') || '|' || coalesce(observacoes_livros_fiscais, '')"
                                   " from orbex_mat.nota_saida where sequencial_nota_saida = %1")
                        .arg(chave))
            .toString();
    };
    const struct {
        int chave;
        const char* mensagem;
        const char* depois;
    } casos[] = {
        {996701, kJaExisteEntrada, "-|"},
        {996702, "Confirma o cancelamento da Nota de Saida!", "C|Filial recusou a carga"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        try {
            cancelaNaLista(*lista, seam, c.chave, QStringLiteral("Filial recusou a carga"));
        } catch (const db::EAbort&) {
        }
        EXPECT_EQ(seam.messages.empty() ? QString() : seam.messages.back().text, QString::fromUtf8(c.mensagem))
            << seam.Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(situacao(c.chave), QString::fromUtf8(c.depois));
    }
    // The form is freed while the session and the seam still exist; both are destroyed at the end
    // of the scope.
    lista->Free();
}

}  // namespace
