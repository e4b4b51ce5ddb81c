// The manual-invoice item editor's export and fixed-asset pages, each hosted as the
// item editor hosts it (a tab sheet of a plain form over a real cached item query and
// the invoice's row), headless with the modal seam scripted, on a fresh clone.
//
// Plant: product 99611 (material 99611); supplier 99611. Purchases for export (CFOP
// 1501) 99611 of 100 (30 already exported by the issued invoice 99631, 20 by the open
// order 99641, 40 more by the cancelled order 99642, which do not count) and 99613 of 10
// (all exported by order 99641); 99612 of 50 with CFOP 1102 (not for export). Shipment
// invoices to the lot (CFOP 5501, flagged for lot formation): 99621 of 30 (authorised
// NF-e 99621) and 99622 (NF-e 99622, already named by a reference of invoice 99631).
// The exporting invoice 99601 with item 99601 of product 99611; its category is set per
// test. Assets 99651–99654 (99654 written off); write-off types 1 (sale, 'B') and
// 2 (transfer, 'T'); cost objects 10 and 20 (20 inactive); places 1 (of cost object
// 10), 2 (of none), 3 (of cost object 20); employee 99601 "Maria Responsável".

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/outgoing/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Patrimonio.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The fixture builds the world of each test: SetUp plants the rows, opens the invoice and item
// queries and hosts both pages on a shown form. A test then adds a category with categoria(),
// opens the item under it with abre(), queues the answers to coming dialogs and messages, and
// calls a page's handler directly. The answers must be queued before the handler runs, because it
// opens its dialog while still running. Results are read from the page's own queries, from the
// messages kept by the seam, and from the tables through valor().
class NotaAvulsaItemPaginas : public ::testing::Test {
protected:
    void SetUp() override {
        // The configuration starts from known values because tests change it: utiliza_exportacao =
        // 0 lets the export page show and 1058 lets the asset page show. For purchase 99611 the
        // free balance is 100 - 30 (reference 99631) - 20 (open order 99641) = 50; for 99613 it is
        // 10 - 10 = 0. Reference 99632 takes all 12 units of shipment invoice 99622, which leaves
        // 99621 as the one shipment invoice open to a new reference.
        base.exec(QStringLiteral(
            "update orbex.config_orbex set utiliza_exportacao = 0, codigo_pais_empresa = 1058;"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_material)"
            "  values (99611, 99611, 'Couro salgado', 99611);"
            "insert into orbex_mat.fornecedor (codigo_fornecedor, razao_social) values (99611, 'Curtume Trading');"
            "insert into orbex_fin.cliente (codigo_cliente, razao_social) values (99611, 'Exportadora do Porto');"
            "insert into orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, remessa_formacao_lote) values"
            "  (5501, 'Remessa para formação de lote', 1), (5101, 'Venda', 0), (6501, 'Remessa interestadual', null);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, especie, situacao, nome_dest, data_emissao) values"
            "  (99611, 811, '1', 'NFe', 'A', null, timestamp '2026-03-01 00:00:00'),"
            "  (99612, 812, '1', 'NFe', 'A', null, timestamp '2026-03-02 00:00:00'),"
            "  (99613, 813, '1', 'NFe', 'A', null, timestamp '2026-03-03 00:00:00'),"
            "  (99621, 921, '2', 'NFe', 'A', 'Exportadora do Porto', timestamp '2026-03-05 00:00:00'),"
            "  (99622, 922, '2', 'NFe', 'A', 'Exportadora do Porto', timestamp '2026-03-06 00:00:00');"
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,"
            "  data_entrada, id_nota_fiscal) values"
            "  (99611, 1, 99611, 811, '1', 'NFe', timestamp '2026-03-01 00:00:00', 99611),"
            "  (99612, 1, 99611, 812, '1', 'NFe', timestamp '2026-03-02 00:00:00', 99612),"
            "  (99613, 1, 99611, 813, '1', 'NFe', timestamp '2026-03-03 00:00:00', 99613);"
            "insert into orbex_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade, codigo_material,"
            "  codigo_natureza_operacao, codigo_unidade_medida) values"
            "  (99611, 99611, 100, 99611, 1501, 'UN'), (99612, 99612, 50, 99611, 1102, 'UN'), (99613, 99613, 10, 99611, 2501, 'UN');"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao, data_emissao,"
            "  codigo_cliente, id_nota_fiscal, sequencial_categoria_pedido) values"
            "  (99601, 1, 601, 'NFe', '1', 'M', null, timestamp '2026-03-10 00:00:00', 99611, null, 99601),"
            "  (99631, 1, 631, 'NFe', '1', 'M', 'I', timestamp '2026-03-09 00:00:00', 99611, null, 99601),"
            "  (99621, 1, 921, 'NFe', '2', 'M', 'I', timestamp '2026-03-05 00:00:00', 99611, 99621, null),"
            "  (99622, 1, 922, 'NFe', '2', 'M', 'I', timestamp '2026-03-06 00:00:00', 99611, 99622, null);"
            "insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
            "  codigo_material, codigo_unidade_medida, quantidade, peso) values"
            "  (99601, 99601, 99611, 99611, 'UN', 10, 250), (99631, 99631, 99611, 99611, 'UN', 30, 0),"
            "  (99621, 99621, 99611, 99611, 'UN', 30, 0), (99622, 99622, 99611, 99611, 'UN', 12, 0);"
            "insert into orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, cfop, unidade) values"
            "  (99621, 99621, 1, 99611, '5501', 'UN'), (99622, 99622, 1, 99611, '5501', 'UN');"
            "insert into orbex_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, codigo_material,"
            "  sequencial_nota_entrada, sequencial_nota_saida, quantidade_exportada, numero_re) values"
            "  (99631, 99631, 99611, 99611, null, 30, 'RE-631'), (99632, 99631, 99611, null, 99622, 12, 'RE-632');"
            "insert into orbex_ven.pedido (sequencial_pedido, situacao) values (99641, 'A'), (99642, 'C');"
            "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) values"
            "  (99641, 99641, 99611), (99642, 99642, 99611);"
            "insert into orbex_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_nota_entrada,"
            "  codigo_material, quantidade_exportada) values"
            "  (99641, 99641, 99611, 99611, 20), (99642, 99642, 99611, 99611, 40), (99643, 99641, 99613, 99611, 10);"
            "insert into orbex_fis.bem (id_bem, codigo_bem, descricao, data_baixa) values"
            "  (99651, 'PAT-1', 'Balança rodoviária', null), (99652, 'PAT-2', 'Câmara fria', null),"
            "  (99653, 'PAT-3', 'Empilhadeira', null), (99654, 'PAT-4', 'Caldeira antiga', date '2025-01-01');"
            "insert into orbex_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) values"
            "  (1, 'Venda', 'B'), (2, 'Transferência entre plantas', 'T');"
            "insert into orbex_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values (10, 'Abate', 1), (20, 'Desativado', 0);"
            "insert into orbex_fis.local (id_local, descricao, codigo_objeto_custo) values"
            "  (1, 'Sala de abate', 10), (2, 'Pátio', null), (3, 'Galpão velho', 20);"
            "insert into orbex_rh.funcionario (codigo_funcionario, nome) values (99601, 'Maria Responsável');"));
        // The pages' searches run through this global form and naPesquisa() reads its Query, so it
        // has to exist before a search button is clicked. TearDown frees it and sets it back to
        // null for the next test.
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);

        // A single row, read again by abre() after it changes the category, since an open query
        // keeps the values it was read with.
        nota.SQL = {QStringLiteral("SELECT * FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 99601")};
        // The left joins keep the item in the result when it has no write-off type, cost object or
        // place. The DESC_ columns they bring are what the asset page fills or clears when a code
        // changes, and the tests read them back from here.
        item.SQL = {QStringLiteral("SELECT I.*, TB.DESCRICAO DESC_TIPO_BAIXA, OC.DESCRICAO DESC_OBJETO_CUSTO, L.DESCRICAO DESC_LOCAL"),
                    QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_SERVICO I"),
                    QStringLiteral("  LEFT JOIN ORBEX_FIS.TIPO_BAIXA_BEM TB ON TB.ID_TIPO_BAIXA_BEM = I.ID_TIPO_BAIXA_BEM"),
                    QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM"),
                    QStringLiteral("  LEFT JOIN ORBEX_FIS.LOCAL L ON L.ID_LOCAL = I.ID_LOCAL_BEM"),
                    QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = 99601 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO")};
        // With cached updates a posted row waits until it is applied, and updItem supplies the
        // statements that write it. That is why a test can change the quantity and still find the
        // old one in the table until the item is saved.
        item.CachedUpdates = true;
        item.UpdateObject = &updItem;
        // One list feeds both the insert and the update, so a column added here reaches both. The
        // key is left out because the insert adds it separately and the update uses it in its
        // where clause. The DESC_ columns must stay out, as they belong to the joined tables.
        const QString colunas = QStringLiteral("SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, NUMERO_DRAWNBACK,"
                                               " ID_TIPO_BAIXA_BEM, CODIGO_OBJETO_CUSTO_BEM, ID_LOCAL_BEM, RESPONSAVEL_BEM");
        // Turns the column list into parameters: "A, B" loses its spaces to become "A,B", each
        // comma becomes ", :" to give "A, :B", and the leading colon completes ":A, :B". The order
        // stays that of the columns, which the insert's values depend on.
        QString valores = colunas, atribuicoes;
        valores.replace(QStringLiteral(" "), QString()).replace(QStringLiteral(","), QStringLiteral(", :")).prepend(QLatin1Char(':'));
        // Builds "A = :A, B = :B". The split leaves a leading space on each name after the first,
        // so both uses are trimmed; otherwise the parameter would read ": B".
        for (const QString& c : colunas.split(QLatin1Char(','))) {
            if (!atribuicoes.isEmpty()) atribuicoes += QStringLiteral(", ");
            atribuicoes += c.trimmed() + QStringLiteral(" = :") + c.trimmed();
        }
        updItem.InsertSQL = {QStringLiteral("INSERT INTO ORBEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, ") + colunas +
                             QStringLiteral(") VALUES (:SEQUENCIAL_ITEM_NOTA_SERVICO, ") + valores + QStringLiteral(")")};
        // The OLD_ parameter carries the key as the row was read, so the where clause still finds
        // the stored row if the key field itself was edited.
        updItem.ModifySQL = {QStringLiteral("UPDATE ORBEX_MAT.ITEM_NOTA_SERVICO SET ") + atribuicoes +
                             QStringLiteral(" WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO")};

        editor = ui::Create<ui::TForm>(nullptr, QStringLiteral("F_Item_Teste"));
        editor->SetClientSize(780, 360);
        // The item editor's upper part with the quantity, its pages below.
        auto* superior = new ui::TPanel(editor, QStringLiteral("PanelItem"));
        superior->SetAlign(ui::alTop);
        superior->SetHeight(40);
        // Bound to the item through dsItem, and later handed to the asset page, which puts the
        // focus here when it refuses an asset for lack of quantity.
        quantidade = forms::CriaDBEdit(superior, QStringLiteral("DBEdit2"), QStringLiteral("QUANTIDADE"), 8, 8, 100);
        quantidade->SetDataSource(&dsItem);
        paginas = new ui::TPageControl(editor, QStringLiteral("PageControl1"));
        paginas->SetAlign(ui::alClient);
        tsIss = new ui::TTabSheet(paginas, QStringLiteral("tsISS"));
        tsIss->SetCaption(QStringLiteral("ISS"));
        tsExportacao = new ui::TTabSheet(paginas, QStringLiteral("tsExportacao"));
        tsExportacao->SetCaption(QStringLiteral("Exportação"));
        tsPatrimonio = new ui::TTabSheet(paginas, QStringLiteral("tsPatrimonio"));
        tsPatrimonio->SetCaption(QStringLiteral("Patrimônio"));
        // Both pages work on the same item and invoice queries as the tests, so a value set on
        // item is seen by the page at once, even before it is saved. The tab sheets have to exist
        // first, as each page is built on its own.
        exportacao = std::make_unique<TNotaAvulsaDetalheItemExportacao>(tsExportacao, item, nota, editor);
        patrimonio = std::make_unique<TNotaAvulsaDetalheItemPatrimonio>(tsPatrimonio, item, nota);
        // The item editor's base save.
        const auto grava = [this] { forms::GravaEmTransacao(item, {}, [this] { item.Edit(); }); };
        // Both pages save the item through this function before they add a child row, so that a
        // reference or an asset link has a stored item to point to.
        exportacao->GravaItem = grava;
        patrimonio->GravaItem = grava;
        patrimonio->EditQuantidade = quantidade;
        // The ISS sheet and the asset page exclude each other: the asset page hides this one when
        // the category uses asset control.
        patrimonio->AbaServico = tsIss;
        // The form must be showing for a control to take the focus, which the asset limit test
        // checks on the quantity edit.
        editor->Show();
    }
    void TearDown() override {
        // Adds the recorded messages to a test that has already failed, because a refusal often
        // explains the mismatch. A passing test is left untouched.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // The pages go before the form, since they refer to tab sheets that the form takes with it
        // when freed. The queries are members and outlive both, so the pages can still reach them
        // while being destroyed.
        exportacao.reset();
        patrimonio.reset();
        editor->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal = nullptr;
    }

    // The item editor's opening on item 99601 of an invoice of `categoria`.
    void abre(int categoria) {
        // The category is written first and the invoice reopened afterwards; otherwise the pages
        // would be configured from the category of the previous opening. Tests that change
        // config_orbex also do so before calling abre().
        base.exec(QStringLiteral("update orbex_mat.nota_saida set sequencial_categoria_pedido = %1 where sequencial_nota_saida = 99601")
                      .arg(categoria));
        nota.Close();
        nota.Open();
        // Closing and reopening drops whatever an earlier case typed but did not save, so each
        // case starts from the stored item. The Edit that follows lets the test and the pages set
        // fields.
        item.Close();
        item.Open();
        item.Edit();
        // Configured only now that both rows are current, because the visible sheets and the rows
        // listed depend on the invoice's category and on the item.
        exportacao->ConfiguraAbaExportacao();
        patrimonio->ConfiguraAbaPatrimonio();
        patrimonio->ReabreBens();
    }
    void categoria(int chave, const char* subOperacao, int indireta, int lote, int controle = 0, const char* operacao = nullptr,
                   int servico = 0) const {
        // Null for subOperacao or operacao leaves that column without a value. The defaults keep
        // asset control and the service invoice off, so the export tests need not mention them.
        // Loops pass a new key for each case, because this inserts a row and does not replace one.
        base.insert("orbex_ven.categoria_pedido",
                    {{"sequencial_categoria_pedido", chave}, {"descricao", "Categoria"}, {"sub_operacao", subOperacao},
                     {"venda_exportacao_indireta", indireta}, {"venda_exportacao_lote", lote}, {"controle_patrimonial", controle},
                     {"operacao_controle_patrimonial", operacao}, {"nota_servico_eletronica", servico}});
    }
    // Reads the tables by SQL and not through the cached queries, so a match here shows that the
    // value was really written.
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    // The last message stays after the step that raised it. To show that a step raised none,
    // compare seam.messages.size() before and after, as several tests do.
    QString ultimaMensagem() const { return seam.messages.empty() ? QString() : seam.messages.back().text; }
    // The check at the item editor's save: empty when it lets the save go on.
    QString validaAoGravar() {
        // The count taken here tells a refusal with a message from a silent one. A silent abort
        // returns a fixed text, so that it cannot pass for an accepted save, nor be hidden behind
        // an older message.
        const size_t antes = seam.messages.size();
        try {
            exportacao->ValidaQuantidadeExportada();
        } catch (const db::EAbort&) {
            return seam.messages.size() > antes ? ultimaMensagem() : QStringLiteral("(abortado sem mensagem)");
        }
        return {};
    }
    // Drives one of the export editors: `preenche` types into it, then it saves;
    // whatever the save's checks refused is left in the seam.
    template <class Editor>
    void noEditor(const std::function<void(Editor&)>& preenche) {
        // The function is kept and runs later, when the page opens its editor, so it takes its own
        // copy of preenche. Local variables that the caller's lambda captured by reference must
        // still be alive then.
        seam.OnShowModal([preenche](QWidget& janela) {
            // A cast to a reference throws when the window is of another type, so a page that
            // opens the wrong editor fails the test at once.
            auto& e = dynamic_cast<Editor&>(janela);
            // Runs outside the try below: an abort raised while filling the fields, for instance
            // by an Exit handler, leaves the dialog and reaches the click that opened it. Tests
            // that expect this catch it there.
            preenche(e);
            try {
                // The save is pressed after preenche returns, even if preenche has cancelled its
                // row. A refusal is answered as a user giving up would do it: the row in edit and
                // the pending updates are dropped, then the dialog closes with mrCancel.
                e.B_Grava->Click();
                return int(ui::mrOk);
            } catch (const db::EAbort&) {
                e.MainTable->Cancel();
                e.MainTable->CancelUpdates();
                return int(ui::mrCancel);
            }
        });
    }
    // The search dialog's answer: the row whose `coluna` holds `chave` (none: cancel),
    // after `olha` read the listed rows.
    void naPesquisa(const QString& coluna, const QVariant& chave, const std::function<void(db::Query&)>& olha = {}) {
        // olha sees the rows exactly as offered, before one is chosen. It may leave the cursor
        // anywhere, since Locate then moves to the wanted row, which the page reads after mrOk. A
        // key that is not listed also ends in mrCancel, so a missing row looks like a cancelled
        // search and the fields checked afterwards stay unfilled.
        seam.OnShowModal([coluna, chave, olha](QWidget&) {
            db::Query& q = F_PesquisaGlobal->Query;
            if (olha) olha(q);
            if (chave.isNull() || !q.Locate(coluna, chave)) return int(ui::mrCancel);
            return int(ui::mrOk);
        });
    }
    static QStringList coluna(db::Query& q, const QString& nome) {
        // Keeps the order of the rows, so comparing the result checks the sorting as well. The
        // cursor is left past the last row; a caller that needs a current row must call First
        // again.
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next()) valores << q.FieldByName(nome).AsString();
        return valores;
    }

    // Members are built in this order and destroyed in reverse. The database therefore comes
    // first, so that it outlives the session and the queries.
    TestDatabase base;
    // Opened before the queries below, which stand on it.
    std::unique_ptr<db::Database> sessao = base.openSession();
    // Stands in for the user: it answers the modal windows and questions with what a test queued,
    // and keeps the text of the messages shown.
    ui::ScriptedSeam seam;
    db::Query nota{db::Data_Base()};
    db::Query item{db::Data_Base()};
    db::UpdateSQL updItem{db::Data_Base()};
    db::DataSource dsItem{&item};
    // Plain pointers to controls that go away with the form, so TearDown frees the form alone.
    ui::TForm* editor = nullptr;
    ui::TPageControl* paginas = nullptr;
    ui::TTabSheet* tsIss = nullptr;
    ui::TTabSheet* tsExportacao = nullptr;
    ui::TTabSheet* tsPatrimonio = nullptr;
    ui::TDBEdit* quantidade = nullptr;
    std::unique_ptr<TNotaAvulsaDetalheItemExportacao> exportacao;
    std::unique_ptr<TNotaAvulsaDetalheItemPatrimonio> patrimonio;
};

// ---- Export page -------------------------------------------------------------------------

TEST_F(NotaAvulsaItemPaginas, ExportPageFollowsConfigurationAndCategory) {
    // utilizaExportacao, subOperacao, indireta and lote are the inputs. pagina is the page as a
    // whole, listas the inner pages with the references, and entrada and saida the purchase and
    // shipment lists.
    struct Caso {
        const char* nome;
        int utilizaExportacao;
        const char* subOperacao;
        int indireta, lote;
        bool pagina, listas, entrada, saida;
    };
    // The first two cases have both flags on and still expect no page, so the configuration and
    // the sub-operation each outrank the flags. After that, indireta brings the purchase list and
    // lote the shipment list, each without the other.
    const Caso casos[] = {
        {"configuração 1 esconde tudo", 1, "EXP", 1, 1, false, false, false, false},
        {"categoria que não exporta", 0, "VEN", 1, 1, false, false, false, false},
        {"exportação sem referências: só o drawback", 0, "EXP", 0, 0, true, false, false, false},
        {"exportação indireta", 0, "EXP", 1, 0, true, true, true, false},
        {"formação de lote", 0, "EXP", 0, 1, true, true, false, true},
        {"as duas", 0, "EXP", 1, 1, true, true, true, true},
    };
    // Raised before use, so the first case takes key 99701 and each later one a row of its own.
    int chave = 99700;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QStringLiteral("update orbex.config_orbex set utiliza_exportacao = %1").arg(c.utilizaExportacao));
        categoria(++chave, c.subOperacao, c.indireta, c.lote);
        abre(chave);
        EXPECT_EQ(exportacao->tsExportacao->TabVisible(), c.pagina);
        // Nothing inside a hidden page is checked, because its inner state has no meaning to the
        // user.
        if (!c.pagina) continue;
        EXPECT_EQ(exportacao->pgExportacao->Visible(), c.listas);
        if (!c.listas) continue;
        EXPECT_EQ(exportacao->tsNotaEntrada->TabVisible(), c.entrada);
        EXPECT_EQ(exportacao->tsNotaSaida->TabVisible(), c.saida);
        // Each query is open exactly when its list shows, so an unused list stays closed.
        EXPECT_EQ(exportacao->Q_ItemExportacao.Active(), c.entrada);
        EXPECT_EQ(exportacao->Q_ItemExportacaoSaida.Active(), c.saida);
    }
}

// The save, save-and-new and closing of the item editor are refused until the
// references add up to the item's quantity (its weight for "KG").
TEST_F(NotaAvulsaItemPaginas, ReferencesMustAddUpExactly) {
    // Category 99701 shows both lists and so compares the quantities; 99702 exports but has no
    // lists, so there is nothing to compare.
    categoria(99701, "EXP", 1, 1);
    categoria(99702, "EXP", 0, 0);
    const QString maior = QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da Nota! ");
    const QString menor = QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da Nota! ");
    struct Caso {
        const char* nome;
        int categoria;
        int utilizaExportacao;
        const char* unidade;
        double quantidade, peso;
        const char* referencias;  // exported quantities, SQL values list ("" none)
        QString esperado;         // the message; empty: the save goes on
    };
    // The unit test is case sensitive: "KG" sets 250 against the weight 250 and passes, while "kg"
    // sets it against the quantity 10 and is refused. The sum is rounded to three decimals before
    // comparing: 4.0004 + 6 = 10.0004 counts as 10, but 4.001 + 6 = 10.001 is too much. With no
    // references the sum is 0, which fits a quantity of 0 and falls short of 5. The messages write
    // numbers with a decimal comma.
    const Caso casos[] = {
        {"iguais", 99701, 0, "UN", 10, 250, "(4), (6)", {}},
        {"KG compara o peso", 99701, 0, "KG", 10, 250, "(250)", {}},
        {"kg minúsculo compara a quantidade", 99701, 0, "kg", 10, 250, "(250)",
         maior + QStringLiteral("Quantidade exportada:250, Quantidade do item:10.  Por Favor verifique!")},
        {"soma arredondada a 3 casas", 99701, 0, "UN", 10, 250, "(4.0004), (6)", {}},
        {"acima por um grama", 99701, 0, "UN", 10, 250, "(4.001), (6)",
         maior + QStringLiteral("Quantidade exportada:10,001, Quantidade do item:10.  Por Favor verifique!")},
        {"abaixo", 99701, 0, "UN", 10, 250, "(2.5)",
         menor + QStringLiteral("Quantidade exportada:2,5, Quantidade do item:10.  Por Favor verifique!")},
        {"quantidade 5 sem referências", 99701, 0, "UN", 5, 0, "",
         menor + QStringLiteral("Quantidade exportada:0, Quantidade do item:5.  Por Favor verifique!")},
        {"quantidade 0 sem referências", 99701, 0, "UN", 0, 0, "", {}},
        {"categoria sem listas não confere", 99702, 0, "UN", 10, 0, "(3)", {}},
        {"configuração 1 não confere", 99701, 1, "UN", 10, 0, "(3)", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // All the cases share item 99601, so the references of the previous one must go or they
        // would enter the next sum.
        base.exec(QStringLiteral("update orbex.config_orbex set utiliza_exportacao = %1;"
                                 "delete from orbex_mat.item_nota_exportacao where sequencial_item_nota_servico = 99601")
                      .arg(c.utilizaExportacao));
        // With no references the insert is skipped, since a values list with no rows is not valid
        // SQL. "(4), (6)" becomes two rows, both naming purchase 99611.
        if (*c.referencias != 0)
            base.exec(QStringLiteral("insert into orbex_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico,"
                                     " codigo_material, sequencial_nota_entrada, quantidade_exportada, numero_re)"
                                     " select nextval('orbex_mat.sq_item_nota_exportacao'), 99601, 99611, 99611, q, 'RE' from (values %1) v(q)")
                          .arg(QString::fromLatin1(c.referencias)));
        // Opened after the references are stored, so that the page reads them, and before the
        // fields below are set, because opening discards unsaved values.
        abre(c.categoria);
        // The values as the item editor holds them, not yet saved.
        item.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(QString::fromLatin1(c.unidade));
        item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(c.quantidade);
        item.FieldByName(QStringLiteral("PESO")).SetAsFloat(c.peso);
        // The item is not saved here, so the comparison must have used the values in edit: the
        // stored quantity is still 10 while the case may hold 5 or 0.
        EXPECT_EQ(validaAoGravar(), c.esperado);
    }
}

TEST_F(NotaAvulsaItemPaginas, IncomingReferenceThroughItsEditor) {
    categoria(99701, "EXP", 1, 0);
    abre(99701);
    // A new item: saved before a reference points to it.
    item.Append();
    // The key is given by hand so that the queries below can look for item 99602 by a fixed
    // number.
    item.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).SetAsInteger(99602);
    item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(99601);
    item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99611);
    item.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("UN"));
    item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(35);
    // abre() configured the page for item 99601; the current row is now the new item, so the page
    // is configured again for it.
    exportacao->ConfiguraAbaExportacao();

    // Filled while the search is open and checked after the editor has closed, hence declared
    // outside the lambdas.
    QStringList listadas, saldos;
    noEditor<TF_Nota_Avulsa_Detalhe_item_exportacao>([&](TF_Nota_Avulsa_Detalhe_item_exportacao& e) {
        // Read from the table while the editor is open: the 35 typed above is already there, so
        // the page saved the new item before it opened the editor.
        EXPECT_EQ(valor(QStringLiteral("select quantidade from orbex_mat.item_nota_servico where sequencial_item_nota_servico = 99602")).toDouble(), 35);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsInteger(), 99611);
        // Queued from inside the running editor and before the click two lines on, because that
        // click opens the search and waits for its answer.
        naPesquisa(QStringLiteral("Código"), 99611, [&](db::Query& q) {
            listadas = coluna(q, QStringLiteral("Código"));
            saldos = coluna(q, QStringLiteral("Saldo"));
        });
        // The handler takes the chosen key and fills in the invoice number and the supplier, shown
        // as code, hyphen and name.
        e.b_nota_entradaClick(e.b_nota_entrada);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger(), 811);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("FORNECEDOR")).AsString(), QStringLiteral("99611-Curtume Trading"));
    });
    // Saved without an R.E.: refused with its message.
    exportacao->btnIncluiNotaReferenciadaClick(nullptr);
    EXPECT_EQ(listadas, QStringList{QStringLiteral("99611")});  // not 1102, not the exhausted 99613
    EXPECT_EQ(saldos, QStringList{QStringLiteral("50")});      // 100 - 30 issued - 20 of the open order
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"));
    // The reference was refused but the item had been saved before it, so the item is back in edit
    // and not in insert.
    EXPECT_EQ(item.State(), db::DataSetState::Edit);

    struct Caso {
        const char* nome;
        QVariant chave;
        double quantidade;
        const char* re;
        QString mensagem;  // empty: saved
    };
    // The first three cases are refused and leave no row, and the last one is stored, which the
    // count of 1 below confirms. Purchase 99613 is refused by its balance of 0 even when its key
    // is typed without the search. An R.E. of three blanks is not empty, so it passes the check.
    const Caso casos[] = {
        {"sem quantidade", 99611, 0, "RE-1", QStringLiteral("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!")},
        {"sem R.E.", 99611, 5, "", QStringLiteral("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!")},
        {"nota sem saldo", 99613, 5, "RE-1",
         QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!")},
        {"R.E. de brancos aceito", 99611, 35, "   ", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const size_t antes = seam.messages.size();
        noEditor<TF_Nota_Avulsa_Detalhe_item_exportacao>([&](TF_Nota_Avulsa_Detalhe_item_exportacao& e) {
            db::DataSet& r = *e.MainTable;
            r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(c.chave);
            // Called directly because setting the field does not move the focus; this is the
            // handler that looks up the typed key.
            e.DBEditChaveNotaEntradaExit(e.DBEditChaveNotaEntrada);
            r.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).SetAsFloat(c.quantidade);
            r.FieldByName(QStringLiteral("NUMERO_RE")).SetAsString(QString::fromLatin1(c.re));
        });
        // An abort raised in the lambda itself, outside the try in noEditor, comes out through
        // this click. The message comparison below still decides whether the case passes.
        try {
            exportacao->btnIncluiNotaReferenciadaClick(nullptr);
        } catch (const db::EAbort&) {
        }
        EXPECT_EQ(seam.messages.size() > antes ? ultimaMensagem() : QString(), c.mensagem);
    }
    EXPECT_EQ(exportacao->Q_ItemExportacao.RecordCount(), 1);
    // One string checks three things: a single row, the full 35 and an R.E. kept with its three
    // blanks untrimmed.
    EXPECT_EQ(valor(QStringLiteral("select count(*) || ':' || sum(quantidade_exportada) || ':' || max(numero_re) from orbex_mat.item_nota_exportacao"
                                   " where sequencial_item_nota_servico = 99602 and sequencial_nota_entrada = 99611")).toString(),
              QStringLiteral("1:35:   "));
    // The 35 referenced equals the 35 of the item, so the save may go on.
    EXPECT_EQ(validaAoGravar(), QString());
    // Listed once per item: the invoice is no longer offered to this item.
    noEditor<TF_Nota_Avulsa_Detalhe_item_exportacao>([&](TF_Nota_Avulsa_Detalhe_item_exportacao& e) {
        // A null key cancels the search; the call is there for the rows it lists.
        naPesquisa(QStringLiteral("Código"), {}, [&](db::Query& q) { listadas = coluna(q, QStringLiteral("Código")); });
        e.b_nota_entradaClick(e.b_nota_entrada);
        // Drops the new row before noEditor presses save, so nothing is added; the count is still
        // 1 further down.
        e.MainTable->Cancel();
    });
    exportacao->btnIncluiNotaReferenciadaClick(nullptr);
    // The balance is not what hides the invoice: after these 35 at least 15 of the 50 would be
    // left. It is missing because this item already names it.
    EXPECT_TRUE(listadas.isEmpty());

    // Deleted after the question, answered No, then Yes.
    seam.AnswerMessage(ui::mrNo);
    exportacao->btnExcluiNotaReferenciadaClick(nullptr);
    EXPECT_EQ(exportacao->Q_ItemExportacao.RecordCount(), 1);
    seam.AnswerMessage(ui::mrYes);
    // The deletion reaches the table at once, without a save of the item, as the count in the
    // table shows at the end.
    exportacao->btnExcluiNotaReferenciadaClick(nullptr);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(exportacao->Q_ItemExportacao.RecordCount(), 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_exportacao where sequencial_item_nota_servico = 99602")).toInt(), 0);
}

TEST_F(NotaAvulsaItemPaginas, ShipmentReferenceBoundedByTheLot) {
    // With the lot flag alone the page shows just the shipment list.
    categoria(99701, "EXP", 0, 1);
    abre(99701);
    QStringList listadas, lotes;
    const QString semSaldo =
        QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!");
    const QString acimaDoLote =
        QStringLiteral("Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!");
    noEditor<TF_NotaAvulsaDetalheItemExportacaoRemessa>([&](TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
        // Zero marks a new reference. On an existing one the field holds the invoice it was opened
        // with, and the Exit handler tests a typed invoice when it differs from that.
        EXPECT_EQ(e.vOldSequencialNotaSaida, 0);
        naPesquisa(QStringLiteral("Chave"), 99621, [&](db::Query& q) {
            listadas = coluna(q, QStringLiteral("Chave"));
            lotes = coluna(q, QStringLiteral("Qtde Lote"));
        });
        // Fills the invoice number, the client and the lot's quantity: the 30 of invoice 99621, of
        // which nothing has been taken yet.
        e.b_nota_saidaClick(e.b_nota_saida);
        db::DataSet& r = *e.MainTable;
        EXPECT_EQ(r.FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger(), 921);
        EXPECT_EQ(r.FieldByName(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("Exportadora do Porto"));
        EXPECT_EQ(r.FieldByName(QStringLiteral("QUANTIDADE_LOTE")).AsFloat(), 30);
        // Invoice 99622 is named by another reference already.
        r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(99622);
        EXPECT_THROW(e.DBEditChaveNotaSaidaExit(e.DBEditChaveNotaSaida), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), semSaldo);
        r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(99621);
        // Run again because the key was changed by hand: the editor must hold the data of 99621
        // once more after the refused 99622.
        e.DBEditChaveNotaSaidaExit(e.DBEditChaveNotaSaida);
        r.FieldByName(QStringLiteral("NUMERO_RE")).SetAsString(QStringLiteral("RE-921"));
        // One thousandth above the lot of 30, the smallest excess at three decimals, to show that
        // the limit is exact.
        r.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).SetAsFloat(30.001);
        try {
            e.B_Grava->Click();
        } catch (const db::EAbort&) {
            EXPECT_EQ(ultimaMensagem(), acimaDoLote);
        }
        // The refusal left the row in edit, so correcting the quantity is enough. noEditor presses
        // save again after this and the row is stored with exactly the whole lot, which is
        // allowed.
        r.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).SetAsFloat(30);
    });
    exportacao->btnIncluiNotaRemessaClick(nullptr);
    EXPECT_EQ(listadas, QStringList{QStringLiteral("99621")});
    EXPECT_EQ(lotes, QStringList{QStringLiteral("30")});
    ASSERT_EQ(exportacao->Q_ItemExportacaoSaida.RecordCount(), 1);
    // If the reference counted against itself, the lot would show 30 - 30 = 0 and the row could
    // not be saved again.
    EXPECT_EQ(exportacao->Q_ItemExportacaoSaida.FieldByName(QStringLiteral("QUANTIDADE_LOTE")).AsFloat(), 30);  // its own 30 left out

    // Reopened and saved with its own invoice: no test of the invoice again; another
    // invoice is tested.
    noEditor<TF_NotaAvulsaDetalheItemExportacaoRemessa>([&](TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
        EXPECT_EQ(e.vOldSequencialNotaSaida, 99621);
        // The key still equals the invoice the editor was opened with, so the handler lets it
        // pass, although the stored reference has taken the whole lot.
        e.DBEditChaveNotaSaidaExit(e.DBEditChaveNotaSaida);
        e.MainTable->FieldByName(QStringLiteral("NUMERO_RE")).SetAsString(QStringLiteral("RE-921-B"));
    });
    // Taken before the click so that the comparison after it proves that neither the Exit handler
    // nor the save showed a message.
    const size_t antes = seam.messages.size();
    exportacao->btnAlteraNotaRemessaClick(nullptr);
    EXPECT_EQ(seam.messages.size(), antes);
    EXPECT_EQ(valor(QStringLiteral("select numero_re from orbex_mat.item_nota_exportacao where sequencial_item_nota_servico = 99601")).toString(),
              QStringLiteral("RE-921-B"));
    noEditor<TF_NotaAvulsaDetalheItemExportacaoRemessa>([&](TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
        e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(99622);
        EXPECT_THROW(e.DBEditChaveNotaSaidaExit(e.DBEditChaveNotaSaida), db::EAbort);
        // Gives up the changed invoice, so the stored reference keeps 99621 when noEditor presses
        // save.
        e.MainTable->Cancel();
    });
    exportacao->btnAlteraNotaRemessaClick(nullptr);
    EXPECT_EQ(ultimaMensagem(), semSaldo);
    // Once the lot is taken, the search offers nothing more.
    noEditor<TF_NotaAvulsaDetalheItemExportacaoRemessa>([&](TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
        naPesquisa(QStringLiteral("Chave"), {}, [&](db::Query& q) { listadas = coluna(q, QStringLiteral("Chave")); });
        e.b_nota_saidaClick(e.b_nota_saida);
        e.MainTable->Cancel();
    });
    exportacao->btnIncluiNotaRemessaClick(nullptr);
    // Neither shipment invoice is left: 99621 is named by the row just saved and 99622 by the
    // planted reference 99632.
    EXPECT_TRUE(listadas.isEmpty());
    // 30 against the item's 10: the item's save is refused.
    EXPECT_EQ(validaAoGravar(),
              QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da Nota! "
                             "Quantidade exportada:30, Quantidade do item:10.  Por Favor verifique!"));
}

// What another workstation saved between the choice and the save is seen under the
// shipment invoice's lock: the invoice it took is refused and nothing is written.
TEST_F(NotaAvulsaItemPaginas, ShipmentSaveChecksAgainUnderTheLock) {
    categoria(99701, "EXP", 0, 1);
    abre(99701);
    noEditor<TF_NotaAvulsaDetalheItemExportacaoRemessa>([&](TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
        db::DataSet& r = *e.MainTable;
        r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(99621);
        // The invoice is still free at this point, so the check made on leaving the field passes.
        e.DBEditChaveNotaSaidaExit(e.DBEditChaveNotaSaida);
        r.FieldByName(QStringLiteral("NUMERO_RE")).SetAsString(QStringLiteral("RE-921"));
        r.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).SetAsFloat(10);
        // Plays the other workstation: it runs after the Exit check and before noEditor presses
        // save. The 25 it stores would leave 5 of the lot, less than the 10 asked for, yet the
        // message expected is that of an invoice not available and not that of the lot's limit, so
        // the invoice is tested first.
        base.exec(QStringLiteral("insert into orbex_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico,"
                                 " codigo_material, sequencial_nota_saida, quantidade_exportada, numero_re)"
                                 " values (99639, 99631, 99611, 99621, 25, 'RE-OUTRA')"));
    });
    exportacao->btnIncluiNotaRemessaClick(nullptr);
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"));
    // Counts the references of item 99601 alone, as the other workstation's row belongs to item
    // 99631.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_exportacao where sequencial_item_nota_servico = 99601")).toInt(), 0);
    // The page's list agrees with the table and shows no trace of the refused row.
    EXPECT_EQ(exportacao->Q_ItemExportacaoSaida.RecordCount(), 0);
}

TEST_F(NotaAvulsaItemPaginas, LotFormationCfopList) {
    // Static, so it needs no open editor. Of the planted CFOPs only 5501 has the flag at 1; the 0
    // of 5101 and the null of 6501 both count as not flagged.
    EXPECT_EQ(TF_NotaAvulsaDetalheItemExportacaoRemessa::CfopsRemessaFormacaoLote(), QStringLiteral("5501"));
    // The second call follows the table, so the list is read again and not kept from the first.
    // Several codes are joined by commas without spaces.
    base.exec(QStringLiteral("update orbex_mat.natureza_operacao set remessa_formacao_lote = 1 where codigo_natureza_operacao = 6501"));
    EXPECT_EQ(TF_NotaAvulsaDetalheItemExportacaoRemessa::CfopsRemessaFormacaoLote(), QStringLiteral("5501,6501"));
    // With nothing flagged the result is "0" and not an empty string, so a caller receives a list
    // with one entry.
    base.exec(QStringLiteral("update orbex_mat.natureza_operacao set remessa_formacao_lote = null"));
    EXPECT_EQ(TF_NotaAvulsaDetalheItemExportacaoRemessa::CfopsRemessaFormacaoLote(), QStringLiteral("0"));
}

// ---- Fixed-asset page ------------------------------------------------------------------------

TEST_F(NotaAvulsaItemPaginas, AssetPageFollowsCategory) {
    // controle, operacao and servico are written to the category; emUso is the value expected in
    // v_controle_patrimonial, and baixa and localizacao are the inner sheets expected to show.
    struct Caso {
        const char* nome;
        int controle;
        const char* operacao;
        int servico;
        int emUso;
        bool baixa, localizacao;
    };
    // The write-off sheet shows for "B" and "T", the location sheet for all but "B", so a transfer
    // has both. A service invoice turns the asset page off even when the category has asset
    // control.
    const Caso casos[] = {
        {"baixa", 1, "B", 0, 1, true, false},
        {"transferência", 1, "T", 0, 1, true, true},
        {"outra operação", 1, "X", 0, 1, false, true},
        {"nota de serviço", 1, "B", 1, 0, false, false},
        {"sem controle", 0, "B", 0, 0, false, false},
    };
    int chave = 99710;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An earlier case hid this sheet. Starting from visible shows that a category with asset
        // control hides it and that the others leave it alone.
        tsIss->SetTabVisible(true);
        categoria(++chave, nullptr, 0, 0, c.controle, c.operacao, c.servico);
        abre(chave);
        EXPECT_EQ(patrimonio->v_controle_patrimonial, c.emUso);
        EXPECT_EQ(patrimonio->tsPatrimonio->TabVisible(), c.emUso == 1);
        EXPECT_EQ(tsIss->TabVisible(), c.emUso != 1);
        if (c.emUso != 1) continue;
        // Checked only with asset control on, because otherwise the field keeps its earlier value.
        EXPECT_EQ(patrimonio->operacao_controle_patrimonial, QString::fromLatin1(c.operacao));
        EXPECT_TRUE(patrimonio->tsBens->TabVisible());
        EXPECT_EQ(patrimonio->tsBaixa->TabVisible(), c.baixa);
        EXPECT_EQ(patrimonio->tsLocalizacao->TabVisible(), c.localizacao);
    }
    // A category without asset control keeps the operation of the earlier opening.
    EXPECT_EQ(patrimonio->operacao_controle_patrimonial, QStringLiteral("X"));
    // The IVA layout's company has no asset page.
    base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860"));
    // Cleared beforehand so that the 0 checked at the end means that this opening did not turn it
    // on.
    patrimonio->v_controle_patrimonial = 0;
    // Category 99711 is the first case of the loop, which showed the page; the country code is all
    // that differs now.
    abre(99711);
    EXPECT_FALSE(patrimonio->tsPatrimonio->TabVisible());
    EXPECT_EQ(patrimonio->v_controle_patrimonial, 0);
}

TEST_F(NotaAvulsaItemPaginas, AssetsAreLimitedByTheItemsQuantity) {
    categoria(99711, nullptr, 0, 0, 1, "T");
    abre(99711);
    const QString limite = QStringLiteral("A quantidade de bens não pode ser maior que a quantidade total de itens!");
    // Typed but not saved, so the limit of 2 comes from the item in edit and not from the stored
    // 10.
    item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2);
    QStringList listados;
    naPesquisa(QStringLiteral("ID"), 99651, [&](db::Query& q) { listados = coluna(q, QStringLiteral("ID")); });
    patrimonio->btnIncluiBemClick(nullptr);
    // The item was saved first, with its typed quantity; the written-off asset is not offered.
    EXPECT_EQ(valor(QStringLiteral("select quantidade from orbex_mat.item_nota_servico where sequencial_item_nota_servico = 99601")).toDouble(), 2);
    EXPECT_EQ(item.State(), db::DataSetState::Edit);
    EXPECT_EQ(listados, (QStringList{QStringLiteral("99651"), QStringLiteral("99652"), QStringLiteral("99653")}));
    // The linked one is not offered again.
    naPesquisa(QStringLiteral("ID"), 99653, [&](db::Query& q) { listados = coluna(q, QStringLiteral("ID")); });
    // The second asset reaches the limit exactly: 1 linked + 1 = 2, which is allowed.
    patrimonio->btnIncluiBemClick(nullptr);
    EXPECT_EQ(listados, (QStringList{QStringLiteral("99652"), QStringLiteral("99653")}));
    EXPECT_EQ(patrimonio->QuantidadeBens(), 2);
    EXPECT_EQ(coluna(patrimonio->Q_Bens, QStringLiteral("CODIGO_BEM")), (QStringList{QStringLiteral("PAT-1"), QStringLiteral("PAT-3")}));
    // A third: refused, the quantity edit gets the focus.
    EXPECT_THROW(patrimonio->btnIncluiBemClick(nullptr), db::EAbort);
    EXPECT_EQ(ultimaMensagem(), limite);
    EXPECT_TRUE(quantidade->Focused());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico_bem where sequencial_item_nota_servico = 99601")).toInt(), 2);
    // Quantity 0 takes none (the links already stored stay).
    item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(0);
    // Zero is a real limit and does not mean unlimited, so the refusal is the same.
    EXPECT_THROW(patrimonio->btnIncluiBemClick(nullptr), db::EAbort);
    EXPECT_EQ(ultimaMensagem(), limite);

    // Removal: No keeps it, Yes removes it at once; with no row nothing is asked.
    seam.AnswerMessage(ui::mrNo);
    // The answer No leaves both links in place.
    patrimonio->btnExcluiBemClick(nullptr);
    EXPECT_EQ(patrimonio->QuantidadeBens(), 2);
    // Goes back to the first row, since coluna() had run through the list to its end, and the
    // removal works on the current row.
    patrimonio->Q_Bens.First();
    seam.AnswerMessage(ui::mrYes);
    patrimonio->btnExcluiBemClick(nullptr);
    seam.AnswerMessage(ui::mrYes);
    patrimonio->btnExcluiBemClick(nullptr);
    // Counted over the whole table: the two links made here were the only ones, and both are gone
    // without a save of the item.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico_bem")).toInt(), 0);
    const size_t antes = seam.messages.size();
    // No answer is queued, as an empty list must return before it asks.
    patrimonio->btnExcluiBemClick(nullptr);
    EXPECT_EQ(seam.messages.size(), antes);
}

// An asset linked by another workstation while the search was open counts in the
// limit: the save is refused under the item's lock and the link not stored.
TEST_F(NotaAvulsaItemPaginas, AssetLimitCountsWhatOthersLinkedMeanwhile) {
    categoria(99711, nullptr, 0, 0, 1, "B");
    abre(99711);
    // Room for one asset. None is linked when the button is clicked, so the check before the
    // search passes and the search opens.
    item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(1);
    // Written out instead of using naPesquisa(), because the competing link has to be stored while
    // the search is open. It takes the only place: 1 already linked + the chosen 99651 = 2, above
    // the quantity of 1.
    seam.OnShowModal([this](QWidget&) {
        base.exec(QStringLiteral("insert into orbex_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem)"
                                 " values (99659, 99601, 99652)"));
        return F_PesquisaGlobal->Query.Locate(QStringLiteral("ID"), 99651) ? int(ui::mrOk) : int(ui::mrCancel);
    });
    EXPECT_THROW(patrimonio->btnIncluiBemClick(nullptr), db::EAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("A quantidade de bens não pode ser maior que a quantidade total de itens!"));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(id_bem::text, ',') from orbex_mat.item_nota_servico_bem")).toString(),
              QStringLiteral("99652"));
    // The page's own count includes the asset linked by the other workstation, so the list was
    // read again after the refusal.
    EXPECT_EQ(patrimonio->QuantidadeBens(), 1);
}

TEST_F(NotaAvulsaItemPaginas, WriteOffTypeOfATransfer) {
    // tipo is the code typed into the item, descricao what it must be described as, and listados
    // the codes the search offers, in their order.
    struct Caso {
        const char* nome;
        const char* operacao;
        int tipo;
        const char* descricao;  // "" empty
        const char* listados;
    };
    // For a transfer both the search and the typed code accept only types classified 'T', so type
    // 1 exists but stays without a description. For a write-off the classification does not
    // matter, and only a code that does not exist, 9, is left undescribed.
    const Caso casos[] = {
        {"transferência: tipo de transferência", "T", 2, "Transferência entre plantas", "2"},
        {"transferência: tipo de venda não descrito", "T", 1, "", "2"},
        {"baixa: qualquer tipo", "B", 1, "Venda", "2,1"},
        {"código inexistente", "B", 9, "", "2,1"},
    };
    int chave = 99720;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        categoria(++chave, nullptr, 0, 0, 1, c.operacao);
        abre(chave);
        QStringList listados;
        naPesquisa(QStringLiteral("Código"), {}, [&](db::Query& q) { listados = coluna(q, QStringLiteral("Código")); });
        // Cancelled by the null key; the call serves to read the list, and the code is typed
        // afterwards.
        patrimonio->b_tipo_baixaClick(nullptr);
        EXPECT_EQ(listados.join(QLatin1Char(',')), QString::fromLatin1(c.listados));
        item.FieldByName(QStringLiteral("ID_TIPO_BAIXA_BEM")).SetAsInteger(c.tipo);
        // Called as if the edit were being left, which is when a typed code is looked up. An
        // unmatched code gives an empty description.
        patrimonio->DBEditTipoBaixaExit(nullptr);
        EXPECT_EQ(item.FieldByName(QStringLiteral("DESC_TIPO_BAIXA")).AsString(), QString::fromUtf8(c.descricao));
    }
    // A chosen type goes into the item and is described at once.
    naPesquisa(QStringLiteral("Código"), 2);
    // No Exit call follows, so the button's own handler must fill the description.
    patrimonio->b_tipo_baixaClick(nullptr);
    EXPECT_EQ(item.FieldByName(QStringLiteral("ID_TIPO_BAIXA_BEM")).AsInteger(), 2);
    EXPECT_EQ(item.FieldByName(QStringLiteral("DESC_TIPO_BAIXA")).AsString(), QStringLiteral("Transferência entre plantas"));
}

TEST_F(NotaAvulsaItemPaginas, LocationSearches) {
    categoria(99711, nullptr, 0, 0, 1, "T");
    abre(99711);
    QStringList listados;
    // With no cost object on the item: only the places of none; cancelled, nothing changes.
    naPesquisa(QStringLiteral("Código"), {}, [&](db::Query& q) { listados = coluna(q, QStringLiteral("Código")); });
    // The cost object is still null here, so place 1 of cost object 10 and place 3 of cost object
    // 20 are left out.
    patrimonio->b_localClick(nullptr);
    EXPECT_EQ(listados, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(item.FieldByName(QStringLiteral("ID_LOCAL_BEM")).IsNull());
    // Only the active cost objects.
    naPesquisa(QStringLiteral("Código"), 10, [&](db::Query& q) { listados = coluna(q, QStringLiteral("Código")); });
    patrimonio->b_objeto_custoClick(nullptr);
    EXPECT_EQ(listados, QStringList{QStringLiteral("10")});
    EXPECT_EQ(item.FieldByName(QStringLiteral("DESC_OBJETO_CUSTO")).AsString(), QStringLiteral("Abate"));
    naPesquisa(QStringLiteral("Código"), 1, [&](db::Query& q) { listados = coluna(q, QStringLiteral("Código")); });
    // With cost object 10 now on the item, its place 1 joins place 2, which has no cost object and
    // is offered in both searches; place 3 stays out.
    patrimonio->b_localClick(nullptr);
    EXPECT_EQ(listados, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));  // by name: "Pátio", "Sala de abate"
    EXPECT_EQ(item.FieldByName(QStringLiteral("DESC_LOCAL")).AsString(), QStringLiteral("Sala de abate"));
    // A typed inactive cost object or unknown place only clears the description.
    item.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).SetAsInteger(20);
    // Cost object 20 exists but is inactive, so the typed code finds no description, just as the
    // search did not offer it.
    patrimonio->DBEditObjetoCustoExit(nullptr);
    EXPECT_TRUE(item.FieldByName(QStringLiteral("DESC_OBJETO_CUSTO")).IsNull());
    item.FieldByName(QStringLiteral("ID_LOCAL_BEM")).SetAsInteger(99);
    // No message and no abort: an unknown place does not hold the user in the field.
    patrimonio->DBEditLocalExit(nullptr);
    EXPECT_TRUE(item.FieldByName(QStringLiteral("DESC_LOCAL")).IsNull());
    // The responsible person's name; a cancelled search changes nothing.
    naPesquisa(QStringLiteral("Código"), 99601);
    patrimonio->b_responsavelClick(nullptr);
    EXPECT_EQ(item.FieldByName(QStringLiteral("RESPONSAVEL_BEM")).AsString(), QStringLiteral("Maria Responsável"));
    naPesquisa(QStringLiteral("Código"), {});
    // The name found before must survive, so a cancelled search does not clear the field.
    patrimonio->b_responsavelClick(nullptr);
    EXPECT_EQ(item.FieldByName(QStringLiteral("RESPONSAVEL_BEM")).AsString(), QStringLiteral("Maria Responsável"));
    // Saved with the item.
    forms::GravaEmTransacao(item, {}, [this] { item.Edit(); });
    // The codes 20 and 99 are stored although neither could be described, so clearing a
    // description does not clear its code. In PostgreSQL joining with a null gives null, so the
    // match also shows that none of the three columns is empty.
    EXPECT_EQ(valor(QStringLiteral("select codigo_objeto_custo_bem || ':' || id_local_bem || ':' || responsavel_bem from orbex_mat.item_nota_servico"
                                   " where sequencial_item_nota_servico = 99601")).toString(),
              QStringLiteral("20:99:Maria Responsável"));
}

}  // namespace
