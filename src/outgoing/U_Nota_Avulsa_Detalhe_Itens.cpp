// The "Itens" tab of the manual invoice editor: the item query with its update object,
// the item commands that open the item editor with its commit hook, and the item
// query's events (the defaults of a new item, the checks before post, the fuel rule,
// what follows a post or a deletion).

#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

#include <QRegularExpression>

#include <memory>
#include <optional>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaAvulsaEditorItem.h"
#include "src/outgoing/U_Nota_Avulsa.h"

namespace {

// The stored columns of an item, in the insert's order (the update writes all but the
// key, by the old key).
const QStringList& itensColunas() {
    // Built once, on the first call, and shared afterwards. CriaItens makes the insert and update
    // statements from this list, so a name added here reaches both; it must be a real column of
    // ITEM_NOTA_SERVICO and a field of the item query, since the parameters carry the same names.
    static const QStringList colunas = [] {
        const char* nomes[] = {
            "SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQUENCIAL_NOTA_SAIDA", "TIPO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO",
            "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "PESO", "VALOR_UNITARIO", "VALOR_TOTAL",
            "VALOR_UNITARIO_PAUTA", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "DESPESAS_ACESSORIAS",
            "CODIGO_NATUREZA_OPERACAO", "CODIGO_NCM", "CODIGO_ALMOXARIFADO", "ICMS", "REDUCAO_BASE_ICMS",
            "CODIGO_SITUACAO_TRIBUTARIA", "MODALIDADE_ICMS", "ICMS_DIFERIDO", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE",
            "VALOR_ICMS_NFE", "MODALIDADE_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "BASE_CALCULO_ICMS_ST",
            "VALOR_ICMS_ST", "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
            "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO",
            "OPERACAO_ST_DIEF", "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQUOTA_ICMS_INTER", "ALIQ_ICMS_INTERNA_UF_DESTINO",
            "ALIQ_INT_REDUCAO_DEST_DIFAL", "PERCENTUAL_ICMS_INTER_PART", "PERCENTUAL_COMBATE_POBREZA",
            "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM", "VALOR_COMBATE_POBREZA", "FORMA_CALCULO_DIFAL",
            "ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_CREDITO_PRESUMIDO_MT", "ALIQUOTA_RETENCAO",
            "COD_AJUSTE_CREDITO_PRESUMIDO", "ID_HISTORICO_CRED_PRESUMIDO", "COD_AJUSTE_PRESUMIDO_APURACAO", "IVA_INCISO",
            "IPI", "IPI_VALOR", "SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE",
            "SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "BASE_CALCULO_PIS", "VALOR_PIS_NFE",
            "SITUACAO_TRIBUTARIA_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE",
            "ID_NATUREZA_RECEITA_PIS_COFINS", "ID_OBSERVACAO_PIS_COFINS", "ISS", "BASE_CALCULO_ISS", "VALOR_ISS", "INSS",
            "IRRF", "NUMERO_DRAWNBACK", "ID_BEM", "ID_TIPO_BAIXA_BEM", "OBSERVACAO_BAIXA_BEM", "CODIGO_OBJETO_CUSTO_BEM",
            "ID_LOCAL_BEM", "RESPONSAVEL_BEM", "OBSERVACAO_LOCAL_BEM", "CODIGO_PRODUTO_ANP", "DESCRICAO_PRODUTO_ANP",
            "UF_CONSUMO"};
        QStringList l;
        for (const char* n : nomes) l << QString::fromLatin1(n);
        return l;
    }();
    return colunas;
}

// A situation code of the item (text) read as the number the IPI and PIS/COFINS tables
// key by; a code that is not a number finds nothing.
QString itensCodigoNumerico(const char* coluna) {
    // The CASE keeps the cast away from text that is not all digits: "05" becomes 5, while "5A" or
    // an empty code becomes NULL, matches no row and leaves the description empty through the LEFT
    // JOIN. A bare cast would make the whole item query fail on one such code. Both %1 markers
    // take the column name.
    return QStringLiteral("CASE WHEN I.%1 ~ '^[0-9]+$' THEN CAST(I.%1 AS NUMERIC) END").arg(QString::fromLatin1(coluna));
}

// The same digits-only rule as the SQL above, for codes checked before post. Empty text, signs,
// decimals and inner spaces fail, so the callers trim first and may then convert the text to a
// number.
bool itensNumero(const QString& texto) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(texto).hasMatch();
}

bool itensVazioOuZero(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0; }

// Old and new value of a field compared with an empty value as 0.
bool itensMudou(const db::Field& f) {
    // The comparison is made on trimmed text, so null against 0 is no change and "5102" against
    // "5103" is one. Two spellings of the same nonzero number, such as "5" and "5.0", would count
    // as different.
    const QVariant antigo = f.OldValue();
    const QVariant novo = f.Value();
    const QString a = itensVazioOuZero(antigo) ? QStringLiteral("0") : antigo.toString().trimmed();
    const QString n = itensVazioOuZero(novo) ? QStringLiteral("0") : novo.toString().trimmed();
    return a != n;
}

}  // namespace

// Builds the query, its update statements and the tab's controls, but attaches no query or button
// events; LigaItens does that and needs the buttons made here. The query stays closed until
// ReabreItens gives it the invoice key.
void TF_Nota_Avulsa_Detalhe::CriaItens() {
    // With cached updates a post or a delete stays in memory until ApplyUpdates, which the
    // AfterPost and AfterDelete handlers call. The select joins many tables, so the update object
    // supplies the statements that write the item table alone.
    Q_Item_Servico.Name = QStringLiteral("Q_Item_Servico");
    Q_Item_Servico.CachedUpdates = true;
    Q_Item_Servico.UpdateObject = &Upd_Item_Servico;
    // The whole description is read: the update writes it back, and a description cut
    // for the grid would be stored cut.
    Q_Item_Servico.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO) CONTADOR, I.*,"),
        QStringLiteral("       U.DESCRICAO UNIDADE_MEDIDA, ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral("       NO.NOME DESCRICAO_NATUREZA_OPERACAO, B.CODIGO_BEM, B.DESCRICAO DESC_BEM,"),
        QStringLiteral("       TB.DESCRICAO DESC_TIPO_BAIXA, L.DESCRICAO DESC_LOCAL, OC.DESCRICAO DESC_OBJETO_CUSTO,"),
        QStringLiteral("       STI.DESCRICAO DESCRICAO_SITUACAO_IPI, SP.DESCRICAO DESCRICAO_SITUACAO_PIS,"),
        QStringLiteral("       SC.DESCRICAO DESCRICAO_SITUACAO_COFINS, P.ID_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       A.DESCRICAO DESCRICAO_ALMOXARIFADO"),
        QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.BEM B ON B.ID_BEM = I.ID_BEM"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.TIPO_BAIXA_BEM TB ON TB.ID_TIPO_BAIXA_BEM = I.ID_TIPO_BAIXA_BEM"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.LOCAL L ON L.ID_LOCAL = I.ID_LOCAL_BEM"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI STI ON STI.CODIGO_SITUACAO_IPI = ")
            + itensCodigoNumerico("SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = ")
            + itensCodigoNumerico("SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SC ON SC.CODIGO_SITUACAO_PIS_COFINS = ")
            + itensCodigoNumerico("SITUACAO_TRIBUTARIA_COFINS"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO")};

    // The insert writes the ST/DIEF code as well: the code computed before the first
    // post of a new item is the item's.
    const QStringList& colunas = itensColunas();
    // Each column gives one insert parameter and, unless it is the key, one assignment: TIPO adds
    // ":TIPO" to the values and "TIPO = :TIPO" to the update. The joined columns and CONTADOR are
    // not in the list, so values set in them are for display and are never written.
    QStringList valores;
    QStringList atribuicoes;
    for (const QString& c : colunas) {
        valores << QLatin1Char(':') + c;
        if (c != QLatin1String("SEQUENCIAL_ITEM_NOTA_SERVICO")) atribuicoes << c + QStringLiteral(" = :") + c;
    }
    // Column names and parameters are joined from lists of equal order, which keeps each value
    // under its own column.
    Upd_Item_Servico.InsertSQL = {QStringLiteral("INSERT INTO ORBEX_MAT.ITEM_NOTA_SERVICO (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                  QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
    // An update sends all the listed columns, changed or not, so the row in memory must hold
    // complete values for every one of them. The key is matched by its value before the edit.
    Upd_Item_Servico.ModifySQL = {QStringLiteral("UPDATE ORBEX_MAT.ITEM_NOTA_SERVICO SET ") + atribuicoes.join(QStringLiteral(", ")),
                                  QStringLiteral(" WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO")};
    // Removes the item row alone. Its export rows are deleted earlier, in
    // Q_Item_ServicoBeforeDelete.
    Upd_Item_Servico.DeleteSQL = {QStringLiteral("DELETE FROM ORBEX_MAT.ITEM_NOTA_SERVICO"),
                                  QStringLiteral(" WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO")};

    // The panel takes a fixed strip at the top of the tab and the grid, aligned to the client
    // area, fills what is left.
    QWidget* aba = TabItens->ClientWidget();
    PanelItens = new ui::TPanel(aba, QStringLiteral("PanelItens"));
    PanelItens->SetAlign(ui::alTop);
    PanelItens->SetHeight(32);
    PanelItens->SetCaption({});
    // Each button is 96 wide and the left positions step by 100, which leaves a gap of 4: 8 to
    // 104, then 108 to 204, then 208. A further button would start at 308.
    auto botao = [this](const char* nome, const char* caption, int left) {
        auto* b = new ui::TSpeedButton(PanelItens->ClientWidget(), QString::fromLatin1(nome));
        b->SetBounds(left, 4, 96, 24);
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    B_Adiciona_Item = botao("B_Adiciona_Item", "&Adiciona", 8);
    B_Modifica_Item = botao("B_Modifica_Item", "&Modifica", 108);
    B_Exclui_Item = botao("B_Exclui_Item", "&Exclui", 208);

    // The grid is read-only, so rows are changed through the item editor and its checks, not by
    // typing into a cell.
    DBGridItens = new ui::TDBGrid(aba, QStringLiteral("DBGridItens"));
    DBGridItens->SetAlign(ui::alClient);
    DBGridItens->SetReadOnly(true);
    DBGridItens->SetDataSource(&DS_Item_Servico);
    // Field names are plain ASCII, while the titles hold accented letters and are therefore read
    // as UTF-8 below. A new column needs a field of that name in the query's select and, when
    // numeric, a mask in Q_Item_ServicoAfterOpen.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunasGrade[] = {
        {"CONTADOR", "Item", 40}, {"DESCRICAO", "Descrição", 220}, {"QUANTIDADE", "Quantidade", 80}, {"PESO", "Peso", 80},
        {"VALOR_UNITARIO", "Valor Unitário", 100}, {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 100},
        {"DESPESAS_ACESSORIAS", "Despesas Acessórias", 110}, {"DESCONTO_VALOR", "Descontos", 80},
        {"VALOR_TOTAL", "Valor Total", 100}, {"CODIGO_NATUREZA_OPERACAO", "CFOP", 50}, {"INSS", "INSS", 50},
        {"IRRF", "IRRF", 50}, {"ISS", "ISS", 50}, {"IPI", "IPI", 50}, {"ICMS", "ICMS", 50},
        {"REDUCAO_BASE_ICMS", "Redução", 60}};
    for (const auto& c : colunasGrade) DBGridItens->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

    PopupMenuItens = new ui::TPopupMenu(this, QStringLiteral("PopupMenuItens"));
    // A menu item clicks its button, so menu, shortcut and button share one handler and one
    // enabled state; a shortcut pressed while the button is disabled does nothing. The button
    // pointer is copied when the menu item is made, so the buttons have to be created before this
    // point.
    auto clica = [](ui::TSpeedButton* b) { return [b](ui::TObject*) { if (b->Enabled()) b->Click(); }; };
    AdicionaItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("AdicionaItem1"), QStringLiteral("&Adiciona"),
                                        ui::ShortCut(ui::VK_INSERT, 0), clica(B_Adiciona_Item));
    ModificaItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("ModificaItem1"), QStringLiteral("&Modifica"),
                                        ui::ShortCut(ui::VK_RETURN, 0), clica(B_Modifica_Item));
    ExcluiItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("ExcluiItem1"), QStringLiteral("&Exclui"),
                                      ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), clica(B_Exclui_Item));
    DBGridItens->SetPopupMenu(PopupMenuItens);
}

// Call this after CriaItens, whose buttons and grid it dereferences, and before the query is first
// opened: otherwise that opening gets no display formats and no command states from
// Q_Item_ServicoAfterOpen. The handlers capture this form, so they must not run after it is
// destroyed.
void TF_Nota_Avulsa_Detalhe::LigaItens() {
    Q_Item_Servico.AfterOpen = [this](db::DataSet& d) { Q_Item_ServicoAfterOpen(d); };
    Q_Item_Servico.AfterInsert = [this](db::DataSet& d) { Q_Item_ServicoAfterInsert(d); };
    Q_Item_Servico.BeforePost = [this](db::DataSet& d) { Q_Item_ServicoBeforePost(d); };
    Q_Item_Servico.AfterPost = [this](db::DataSet& d) { Q_Item_ServicoAfterPost(d); };
    Q_Item_Servico.BeforeDelete = [this](db::DataSet& d) { Q_Item_ServicoBeforeDelete(d); };
    Q_Item_Servico.AfterDelete = [this](db::DataSet& d) { Q_Item_ServicoAfterDelete(d); };
    B_Adiciona_Item->OnClick = [this](ui::TObject* s) { B_Adiciona_ItemClick(s); };
    B_Modifica_Item->OnClick = [this](ui::TObject* s) { B_Modifica_ItemClick(s); };
    B_Exclui_Item->OnClick = [this](ui::TObject* s) { B_Exclui_ItemClick(s); };
    DBGridItens->OnDblClick = [this](ui::TObject* s) { DBGridItensDblClick(s); };
}

// Reads the items of the list's current invoice again. The opening raises Q_Item_ServicoAfterOpen,
// which also sets the formats and the commands, so a caller need not refresh those itself.
void TF_Nota_Avulsa_Detalhe::ReabreItens() {
    // The grid hears of the new rows once, not of the closing, the opening and the
    // formats one by one.
    const db::ControlesDesligados desligados(Q_Item_Servico);
    // The query is closed first because the new key takes effect at the next opening. The guard
    // above lives to the end of the method and so covers the AfterOpen handler too; it also ends
    // if the opening throws.
    Q_Item_Servico.Close();
    Q_Item_Servico.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_Item_Servico.Open();
}

// ---- Item commands ---------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::B_Adiciona_ItemClick(ui::TObject*) { ExecutaComandoItem(ComandoItem::Adiciona); }

void TF_Nota_Avulsa_Detalhe::B_Modifica_ItemClick(ui::TObject*) { ExecutaComandoItem(ComandoItem::Modifica); }

void TF_Nota_Avulsa_Detalhe::B_Exclui_ItemClick(ui::TObject*) { ExecutaComandoItem(ComandoItem::Exclui); }

// A double click reaches the grid whatever the state of the button, so the button's state is
// tested here; with no items HabilitaComandosGrades has disabled it and nothing happens.
void TF_Nota_Avulsa_Detalhe::DBGridItensDblClick(ui::TObject*) {
    if (B_Modifica_Item->Enabled()) ExecutaComandoItem(ComandoItem::Modifica);
}

// The one path of the three item commands. It stores a header being edited, hands the editor the
// product total, installs the commit hook, runs the command on the item query and takes the hook
// away again. An exception from the command still passes through the clean-up.
void TF_Nota_Avulsa_Detalhe::ExecutaComandoItem(ComandoItem comando) {
    // Stops when all three commands are disabled, as a last check for callers that do not test the
    // buttons. It does not test the button of the requested command; the double click and the menu
    // do that themselves.
    if (!B_Adiciona_Item->Enabled() && !B_Modifica_Item->Enabled() && !B_Exclui_Item->Enabled()) return;
    // The editor is created elsewhere and must be assigned before the first command. The test
    // comes before the header is stored, so a missing editor changes nothing.
    if (EditorItem == nullptr) throw db::ELogicError(QStringLiteral("O editor de itens da nota não foi criado."));
    db::Query& nota = Nota();
    // Pending header changes are stored before the item command begins, and the header then goes
    // back into edit so the user can carry on. If Grava throws, no item command starts.
    if (EmEdicao()) {
        Grava();
        nota.Edit();
    }
    TF_DetailGrid2& editor = EditorItem->Formulario();
    // The total is read after the header was stored, so the editor receives the value that Grava
    // left. It is handed over once per command, before the editor opens.
    EditorItem->SetValorTotalProdutosNota(nota.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat());
    editor.OnCommit = [this](bool exclusao) { AtualizaNotaAposItem(exclusao); };
    // The hook refreshes the header only while the item editor runs from this grid,
    // whatever way its command ends.
    forms::ExecutaEDepois(
        [&] {
            // All three commands work on the same item query, so its insert, post and delete
            // events below run whichever one is chosen.
            switch (comando) {
            case ComandoItem::Adiciona:
                editor.NovoRegistro(Q_Item_Servico);
                break;
            case ComandoItem::Modifica:
                editor.AlteraRegistro(Q_Item_Servico);
                break;
            case ComandoItem::Exclui:
                editor.ExcluiRegistro(Q_Item_Servico);
                break;
            }
        },
        [this, &editor] {
            // The empty hook replaces the refreshing one instead of leaving OnCommit unset, so the
            // editor can still call it. This comes first, before the reading below, which might
            // itself throw.
            editor.OnCommit = [this](bool exclusao) { ComitItemVazio(exclusao); };
            // The exchange reads the flag and clears it in one step, so one failure leads to at
            // most one new reading and does not leak into the next command. Rows are read again
            // only once no transaction is open; inside one the query would still see the changes
            // being undone.
            if (std::exchange(itensRelidosNaFalha_, false) && !db::Data_Base().InTransaction()) {
                ReabreItens();
                ReabreTributacao();
            }
        });
}

// The commit hook while a command runs from this grid, for saves and deletions alike, as the
// argument is ignored. The items are read again right after RateiaDesconto, so what
// Calcula_Valores and GerarTributacaoNota take from the query is what the table holds by then.
void TF_Nota_Avulsa_Detalhe::AtualizaNotaAposItem(bool) {
    try {
        RateiaDesconto();
        ReabreItens();
        Calcula_Valores();
        GerarTributacaoNota(1);
    } catch (...) {
        // The rows just read belong to a save that is being rolled back: the grid reads
        // them again once the command is over.
        itensRelidosNaFalha_ = true;
        // The error has to go on to the caller; swallowed here, the command would continue as if
        // the header had been brought up to date. ExecutaComandoItem then uses the flag to read
        // the grid again.
        throw;
    }
}

// Stands in OnCommit while no command from this grid is running, so a commit made at another time
// leaves the header and the grid alone.
void TF_Nota_Avulsa_Detalhe::ComitItemVazio(bool) {}

// ---- Item query events -------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterOpen(db::DataSet& DataSet) {
    // FindField gives null for a field the query does not have, and the name is then skipped
    // instead of raising an error. The mask changes the displayed text, not the stored value.
    auto formato = [&DataSet](const char* campo, const char* mascara) {
        if (db::Field* f = DataSet.FindField(QString::fromLatin1(campo))) f->DisplayFormat = QString::fromLatin1(mascara);
    };
    for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS"}) formato(c, "##,###,##0.00");
    // Unit prices keep eight decimals: with two, a price of 0.00012345 would be shown as 0.00.
    formato("VALOR_UNITARIO", "##,###,##0.00000000");
    formato("PESO", "##,###,##0.0000");
    for (const char* c : {"INSS", "ISS", "IRRF", "IPI", "ICMS"}) formato(c, "##0.00");
    formato("REDUCAO_BASE_ICMS", "##0.0000");
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "REDUCAO_BASE_ICMS_ST"}) formato(c, ",0.0000");
    for (const char* c :
         {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_IPI",
          "VALOR_IPI_NFE", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS",
          "VALOR_COFINS_NFE", "BASE_CALCULO_ISS", "VALOR_ISS", "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQUOTA_ICMS_INTER",
          "ALIQ_ICMS_INTERNA_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM",
          "PERCENTUAL_COMBATE_POBREZA", "VALOR_COMBATE_POBREZA", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
          "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "ICMS_DIFERIDO"})
        formato(c, ",0.00");

    // An unlocked screen takes the category and the commands from the rows.
    const QString situacao = Nota().FieldByName(QStringLiteral("SITUACAO")).AsString();
    // Listed are the situations that lock the screen; every other value, an empty one included,
    // leaves it unlocked.
    const bool ativa = !(situacao == QLatin1String("G") || situacao == QLatin1String("I") || situacao == QLatin1String("C") ||
                         situacao == QLatin1String("R"));
    // AtivaDesativaTela runs when the state differs from the one remembered: with "G" and
    // telaAtiva_ at 1, the screen is locked. An unlocked screen that stays so refreshes just its
    // commands, since the number of rows may have changed, and a locked one that stays so is left
    // untouched. A remembered value other than 0 or 1 counts as a change.
    if (telaAtiva_ != (ativa ? 1 : 0))
        AtivaDesativaTela(ativa);
    else if (ativa)
        HabilitaComandosGrades();
}

// Sets the states that depend on the rows present. A closed query counts as having no items. The
// add command is not touched here, as it does not depend on existing rows.
void TF_Nota_Avulsa_Detalhe::HabilitaComandosGrades() {
    const bool itens = Q_Item_Servico.Active() && !Q_Item_Servico.IsEmpty();
    // The category can be changed only while the invoice has no items, and opens again when the
    // last one is gone.
    DBEditCategoria->SetEnabled(!itens);
    b_categoria->SetEnabled(!itens);
    B_Modifica_Item->SetEnabled(itens);
    B_Exclui_Item->SetEnabled(itens);
    ModificaItem1->SetEnabled(itens);
    ExcluiItem1->SetEnabled(itens);
    // The states of the taxation commands belong to that query's scroll handler, which is called
    // by hand because no scroll happens here. With the query closed there is no row to judge by
    // and the commands are disabled.
    if (Q_Tributacao.Active())
        Q_TributacaoAfterScroll(Q_Tributacao);
    else
        HabilitaComandosTributacao(false);
}

// Fills a new row before the editor shows it. The invoice key links it to the current invoice, and
// the item key is drawn from the sequence now and not at post, so the row has its final key while
// it is being edited.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    campo("SEQUENCIAL_ITEM_NOTA_SERVICO").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_ITEM_NOTA_SERVICO")));
    // These fields start at 0 instead of null, so sums, comparisons and the grid have a number
    // from the start.
    for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF", "ISS", "IPI", "ICMS",
                          "REDUCAO_BASE_ICMS", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "DESPESAS_ACESSORIAS",
                          "ICMS_DIFERIDO"})
        campo(c).SetAsFloat(0);
    // "P" is the starting type; the checks before post turn it into "S" on an electronic service
    // invoice. The fuel rule applies to "P" alone.
    campo("TIPO").SetAsString(QStringLiteral("P"));
    // The row being inserted is counted among the records.
    campo("CONTADOR").SetAsInteger(DataSet.RecordCount());
    campo("MODALIDADE_ICMS").SetAsInteger(3);
}

// The operation code can be edited on two pages of the item editor, so the focus goes to the tax
// page's field when that page is visible and to the complement page's otherwise. Without an editor
// nothing happens.
void TF_Nota_Avulsa_Detalhe::FocaCFOPItem() {
    if (EditorItem == nullptr) return;
    EditorItem->Foca(EditorItem->AbaImpostosVisivel() ? outgoing::CampoItem::CfopImpostos : outgoing::CampoItem::CfopComplemento);
}

// Steps 1 to 4 need the item editor on screen, as they use its pages and can put the focus on a
// field; a post made without it goes straight to steps 5 to 7, which apply to every post. A failed
// check leaves by Abort, so the row is not posted. The order matters: later steps use values that
// earlier ones computed or filled.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    db::Database& base = db::Data_Base();
    outgoing::EditorItemNota* editor = EditorItem;
    auto erro = [](const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); };
    auto aviso = [](const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); };
    // Puts the focus on the field to be corrected and then aborts. Abort leaves by an exception,
    // so the code after a call to recusa runs only when the check passed; the messages of step 3.2
    // count on this. The message to the user is shown by the caller beforehand.
    auto recusa = [editor](outgoing::CampoItem foco) {
        if (editor != nullptr) editor->Foca(foco);
        db::Abort();
    };
    // Opens a small lookup, with its parameters set before the opening. The caller owns the query
    // and it stays open as long as the caller's variable, so fields must be read within that
    // scope.
    auto lido = [&base](const QStringList& sql, const std::function<void(db::Query&)>& parametros) {
        auto q = std::make_unique<db::Query>(base);
        q->SQL = sql;
        parametros(*q);
        q->Open();
        return q;
    };

    // The first step recomputes either the unit price or the total, depending on how the item is
    // entered, so the checks and the stored row work on matching amounts.
    if (editor != nullptr && editor->NaTela()) {
        // 1
        if (editor->LancarItemValorTotal())
            editor->Valor_Unitario();
        else
            editor->Valor_Total();
        // 2
        if (NOTA_SERVICO_ELETRONICA == 1) {
            // A service invoice skips all the 3.x checks of goods and taxes, but still goes
            // through the asset count of step 4 and the steps after it.
            campo("TIPO").SetAsString(QStringLiteral("S"));
        } else {
            // 3.1
            const double diferido = campo("ICMS_DIFERIDO").AsFloat();
            // Both limits are allowed: 0 and 100 pass, 100.5 and -1 are refused, each with its own
            // message.
            if (diferido > 100 || diferido < 0) {
                ui::MessageBox(diferido > 100 ? QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!")
                                              : QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"),
                               QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONERROR);
                recusa(outgoing::CampoItem::IcmsDiferido);
            }
            // 3.2
            {
                // One lookup both checks the code and fetches its text, which goes into the joined
                // column so the screen shows it without a new opening of the query. An empty or
                // unknown code finds no row.
                const auto st = lido({QStringLiteral("SELECT /*PRG# 4488*/ DESCRICAO FROM ORBEX_FIS.SITUACAO_TRIBUTARIA"),
                                      QStringLiteral(" WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO")},
                                     [&](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO")).SetValue(campo("CODIGO_SITUACAO_TRIBUTARIA").Value()); });
                const QString descricao = st->IsEmpty() ? QString() : st->FieldByName(QStringLiteral("DESCRICAO")).AsString();
                campo("DESCRICAO_SITUACAO_TRIBUTARIA").SetAsString(descricao);
                // A registered code with a blank description is refused too, since the text is
                // what is tested.
                if (descricao.isEmpty()) {
                    // The same fault sits in a different field depending on the visible page,
                    // hence three places to focus. The tax page is asked first, then the IVA page;
                    // the last message is reached only when neither is visible.
                    if (editor->AbaImpostosVisivel()) {
                        erro(QStringLiteral("Situação tributária do ICMS não informada ou inválida!"));
                        recusa(outgoing::CampoItem::SituacaoIcmsImpostos);
                    } else if (editor->AbaIvaVisivel()) {
                        erro(QStringLiteral("Rubro não informado ou inválido!"));
                        recusa(outgoing::CampoItem::Rubro);
                    }
                    erro(QStringLiteral("Situação tributária do ICMS não informada ou inválida!"));
                    recusa(outgoing::CampoItem::SituacaoIcmsComplemento);
                }
            }
            // 3.3
            if (!editor->AbaIvaVisivel()) {
                // Items handled on the IVA page have no IPI check. Elsewhere the code is text but
                // the table is keyed by number: "05" is looked up as 5, and "5A" is not looked up
                // at all, so its description stays empty and it is refused below.
                const QString codigo = campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed();
                QString descricao;
                if (itensNumero(codigo)) {
                    const auto ipi = lido({QStringLiteral("SELECT /*PRG# 4488*/ DESCRICAO FROM ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI"),
                                           QStringLiteral(" WHERE CODIGO_SITUACAO_IPI = :CODIGO")},
                                          [&](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(codigo.toDouble()); });
                    if (!ipi->IsEmpty()) descricao = ipi->FieldByName(QStringLiteral("DESCRICAO")).AsString();
                }
                campo("DESCRICAO_SITUACAO_IPI").SetAsString(descricao);
                if (descricao.isEmpty()) {
                    erro(QStringLiteral("Situação tributária do IPI não informada ou inválida!"));
                    recusa(outgoing::CampoItem::SituacaoIpi);
                }
            }
            // 3.4
            ReabreUF();
            // An empty or zero operation code is let through here without a check. The UF data is
            // reopened just before, ahead of the validation.
            if (!itensVazioOuZero(campo("CODIGO_NATUREZA_OPERACAO").Value())) {
                // No result means the code was refused, and the post is aborted with the focus on
                // the code. A name, even an empty one, means it was accepted and is copied to the
                // display column.
                const std::optional<QString> nome = ValidaNaturezaSaida(campo("CODIGO_NATUREZA_OPERACAO").AsFloat());
                if (!nome) {
                    FocaCFOPItem();
                    db::Abort();
                }
                campo("DESCRICAO_NATUREZA_OPERACAO").SetAsString(*nome);
            }
            // 3.5
            if (!itensVazioOuZero(campo("CODIGO_PRODUTO").Value())) {
                // Takes one positive price of the product from the reference table named in the
                // configuration; when there are several, the one with the lowest item key, so the
                // result does not vary between posts.
                const auto pauta = lido({QStringLiteral("SELECT /*PRG# 4488*/ IP.PRECO FROM ORBEX_VEN.ITEM_PRECO IP"),
                                         QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                                         QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND IP.PRECO > 0"),
                                         QStringLiteral("   AND IP.SEQUENCIAL_TABELA_PRECO = (SELECT C.TABELA_PAUTA FROM ORBEX.CONFIG_ORBEX C LIMIT 1)"),
                                         QStringLiteral(" ORDER BY IP.SEQUENCIAL_ITEM_PRECO LIMIT 1")},
                                        [&](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(campo("CODIGO_PRODUTO").Value()); });
                // Without a reference price the field is set to 0, even over a typed value. With
                // one, it fills only an empty or zero field: for a price of 12.50, a field at 0
                // becomes 12.50 and a field at 10 stays 10.
                if (pauta->IsEmpty())
                    campo("VALOR_UNITARIO_PAUTA").SetAsFloat(0);
                else if (itensVazioOuZero(campo("VALOR_UNITARIO_PAUTA").Value()))
                    campo("VALOR_UNITARIO_PAUTA").SetAsFloat(pauta->FieldByName(QStringLiteral("PRECO")).AsFloat());
            }
            // 3.6
            if (editor->ControlePatrimonial()) {
                // The cost object is optional, but one that is given must exist and be active; an
                // unknown code gets the same message as an inactive one.
                if (!itensVazioOuZero(campo("CODIGO_OBJETO_CUSTO_BEM").Value())) {
                    const auto oc = lido({QStringLiteral("SELECT /*PRG# 4488*/ 1 FROM ORBEX_GER.OBJETO_CUSTO"),
                                          QStringLiteral(" WHERE CODIGO_OBJETO_CUSTO = :CODIGO AND ATIVO = 1")},
                                         [&](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO")).SetValue(campo("CODIGO_OBJETO_CUSTO_BEM").Value()); });
                    if (oc->IsEmpty()) {
                        erro(QStringLiteral("Objeto de Custo não está ativo! "));
                        recusa(outgoing::CampoItem::ObjetoCusto);
                    }
                }
                // The write-off type must be classed as a transfer only when the category's
                // operation is "T". Other operations accept the type unchecked here, and an empty
                // type passes in every case.
                if (!itensVazioOuZero(campo("ID_TIPO_BAIXA_BEM").Value()) && editor->OperacaoControlePatrimonial() == QLatin1String("T")) {
                    const auto tb = lido({QStringLiteral("SELECT /*PRG# 4488*/ 1 FROM ORBEX_FIS.TIPO_BAIXA_BEM"),
                                          QStringLiteral(" WHERE ID_TIPO_BAIXA_BEM = :ID AND CLASSIFICACAO = 'T'")},
                                         [&](db::Query& q) { q.ParamByName(QStringLiteral("ID")).SetValue(campo("ID_TIPO_BAIXA_BEM").Value()); });
                    if (tb->IsEmpty()) {
                        erro(QStringLiteral("É necessário informar um Tipo de Baixa de Transferência! "));
                        recusa(outgoing::CampoItem::TipoBaixa);
                    }
                }
                // The user sees CODIGO_BEM, while the item stores ID_BEM. The key is looked up
                // from the code at each post, so a code that was emptied or is unknown clears the
                // stored key instead of leaving the earlier asset linked.
                const auto bem = lido({QStringLiteral("SELECT /*PRG# 4488*/ ID_BEM FROM ORBEX_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM")},
                                      [&](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO_BEM")).SetAsString(campo("CODIGO_BEM").AsString()); });
                if (bem->IsEmpty())
                    campo("ID_BEM").Clear();
                else
                    campo("ID_BEM").SetValue(bem->FieldByName(QStringLiteral("ID_BEM")).Value());
            }
            // 3.7
            if (!editor->ValidaProdutoServico()) db::Abort();
            // 3.8
            if (!editor->AbaIvaVisivel()) {
                // Method B counts here only while the tax page is visible as well. It decides
                // whether an empty PIS code may be filled by the editor or is an error.
                const bool metodoB = editor->MetodoPisCofins() == QLatin1String("METODO_B") && editor->AbaImpostosVisivel();
                const QString pis = campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed();
                if (!pis.isEmpty()) {
                    QString descricao;
                    bool existe = false;
                    // Existence is kept apart from the description, so a registered code with a
                    // blank description is accepted here, unlike the ICMS and IPI codes above.
                    // Codes that are not all digits count as unregistered.
                    if (itensNumero(pis)) {
                        const auto sp = lido({QStringLiteral("SELECT /*PRG# 4488*/ DESCRICAO FROM ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                                              QStringLiteral(" WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO")},
                                             [&](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(pis.toDouble()); });
                        existe = !sp->IsEmpty();
                        if (existe) descricao = sp->FieldByName(QStringLiteral("DESCRICAO")).AsString();
                    }
                    // An unregistered code refuses the post even under method B; the editor's
                    // parameters are applied first, so the user returns to a form already refilled
                    // by them.
                    if (!existe) {
                        if (metodoB) editor->parametros_pis_cofins_metodo_b();
                        erro(QStringLiteral("Situação Tributária do PIS/COFINS não cadastrada!"));
                        recusa(outgoing::CampoItem::SituacaoPisCofins);
                    }
                    campo("DESCRICAO_SITUACAO_PIS").SetAsString(descricao);
                    if (editor->AbaImpostosVisivel()) {
                        // On the tax page one code serves both taxes, so COFINS takes the PIS
                        // code. Without that page the two are entered separately and a difference
                        // is refused instead of being corrected.
                        campo("SITUACAO_TRIBUTARIA_COFINS").SetAsString(pis);
                    } else if (campo("SITUACAO_TRIBUTARIA_COFINS").AsString().trimmed() != pis) {
                        aviso(QStringLiteral("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!"));
                        recusa(outgoing::CampoItem::SituacaoPisCofins);
                    }
                } else if (metodoB) {
                    // An empty PIS code under method B is left to the editor's own parameters and
                    // the post goes on; in any other case the code is required.
                    editor->parametros_pis_cofins_metodo_b();
                } else {
                    erro(QStringLiteral("É necessário informar a situação tributária de PIS/COFINS!"));
                    recusa(outgoing::CampoItem::SituacaoPisCofins);
                }
            }
            // 3.9
            if (campo("TIPO").AsString() == QLatin1String("P")) itemCombustivel();
            // 3.10
            if (!itensVazioOuZero(campo("CODIGO_ALMOXARIFADO").Value())) {
                // Checks that the material is registered in the chosen warehouse, not how much of
                // it is there. An item without a warehouse skips the test.
                const auto estoque = lido({QStringLiteral("SELECT /*PRG# 4488*/ 1 FROM ORBEX_MAT.ESTOQUE"),
                                           QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND CODIGO_MATERIAL = :MATERIAL")},
                                          [&](db::Query& q) {
                                              q.ParamByName(QStringLiteral("ALMOXARIFADO")).SetValue(campo("CODIGO_ALMOXARIFADO").Value());
                                              q.ParamByName(QStringLiteral("MATERIAL")).SetValue(campo("CODIGO_MATERIAL").Value());
                                          });
                if (estoque->IsEmpty()) {
                    aviso(QStringLiteral("Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque."));
                    recusa(outgoing::CampoItem::Almoxarifado);
                }
            }
        }
        // 4
        if (editor->QuantidadeBens() > campo("QUANTIDADE").AsFloat()) {
            // Each linked asset needs a unit of the item: 3 assets with a quantity of 3 pass, 4
            // with 3 are refused. Lowering the quantity after adding assets is caught here as
            // well.
            aviso(QStringLiteral("A quantidade de bens não pode ser menor que a quantidade total de itens!"));
            recusa(outgoing::CampoItem::Quantidade);
        }
    }
    // 5
    for (const char* c : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
        if (campo(c).AsFloat() < 0) campo(c).SetAsFloat(0);
    // 6
    campo("ALIQUOTA_ICMS_NFE").SetValue(campo("ICMS").Value());
    // 7
    if (itensMudou(campo("CODIGO_NATUREZA_OPERACAO")) && !itensMudou(campo("OPERACAO_ST_DIEF"))) {
        // Reached when this edit changed the operation code but not the ST/DIEF code, so a code
        // changed in the same edit is kept. Both ST amounts are added, so 10.00 plus 2.50 retained
        // is passed as 12.50. A null result clears the field instead of storing empty text.
        const QVariant codigo = OperacaoSTDief(QStringLiteral("'DE'"), campo("CODIGO_NATUREZA_OPERACAO").AsFloat(),
                                               campo("VALOR_ICMS_ST").AsFloat() + campo("VALOR_ICMS_ST_RETIDO").AsFloat());
        if (codigo.isNull())
            campo("OPERACAO_ST_DIEF").Clear();
        else
            campo("OPERACAO_ST_DIEF").SetAsString(codigo.toString());
    }
}

// Runs inside the checks before post and writes to the row being edited, so its values go out with
// the same post. It works on the form's item query directly and must not be called while that
// query is only browsing.
void TF_Nota_Avulsa_Detalhe::itemCombustivel() {
    db::Query& item = Q_Item_Servico;
    auto campo = [&item](const char* nome) -> db::Field& { return item.FieldByName(QString::fromLatin1(nome)); };
    db::Query q(db::Data_Base());
    // The row comes from the operation nature, and the product's ANP data from subqueries, so a
    // product without a material still gives a row, with ANP code 0. The product parameter appears
    // twice in the text and is set once by name.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ NVL(N.CFOP_COMBUSTIVEL, 0) CFOP_COMBUSTIVEL,"),
             QStringLiteral("       NVL((SELECT M.CODIGO_PRODUTO_ANP FROM ORBEX_VEN.PRODUTO P"),
             QStringLiteral("              JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
             QStringLiteral("             WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO), 0) CODIGO_PRODUTO_ANP,"),
             QStringLiteral("       (SELECT M.DESCRICAO_PRODUTO_ANP FROM ORBEX_VEN.PRODUTO P"),
             QStringLiteral("          JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
             QStringLiteral("         WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO) DESCRICAO_PRODUTO_ANP"),
             QStringLiteral("  FROM ORBEX_MAT.NATUREZA_OPERACAO N WHERE N.CODIGO_NATUREZA_OPERACAO = :NATUREZA")};
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(campo("CODIGO_PRODUTO").Value());
    q.ParamByName(QStringLiteral("NATUREZA")).SetValue(campo("CODIGO_NATUREZA_OPERACAO").Value());
    q.Open();
    // An unknown operation code, or one not marked for fuel, ends the rule here and leaves the ANP
    // fields and the consumption state as they were.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("CFOP_COMBUSTIVEL")).AsInteger() != 1) return;
    // 0 stands for no product, no material or no ANP code, all refused alike. The focus goes to
    // the operation code, since changing it is one way out of the conflict.
    if (q.FieldByName(QStringLiteral("CODIGO_PRODUTO_ANP")).AsFloat() == 0) {
        ui::MessageDlg(QStringLiteral("A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um "
                                      "código ANP cadastrado. Por favor verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        FocaCFOPItem();
        db::Abort();
    }
    campo("CODIGO_PRODUTO_ANP").SetValue(q.FieldByName(QStringLiteral("CODIGO_PRODUTO_ANP")).Value());
    campo("DESCRICAO_PRODUTO_ANP").SetValue(q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO_ANP")).Value());
    // The state of consumption is taken from the invoice header at each post, so it replaces
    // whatever the item held before.
    campo("UF_CONSUMO").SetValue(Nota().FieldByName(QStringLiteral("UF")).Value());
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterPost(db::DataSet& DataSet) {
    // Applied inside the item editor's transaction; the base commits the cache with it.
    DataSet.ApplyUpdates();
    // Runs after the item has been applied, so that the taxation can count it. It is limited to
    // companies with country code 55; in a command from this grid, AtualizaNotaAposItem generates
    // the taxation again with argument 1.
    if (CodigoPaisEmpresa() == QLatin1String("55")) GerarTributacaoNota(0);
}

// The item's export rows are removed before the item itself, while its key can still be read from
// the current row. The statement goes directly to the database and not through the cache, so
// undoing it depends on the deletion's transaction being rolled back.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforeDelete(db::DataSet& DataSet) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("DELETE /*PRG# 4488*/ FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM")};
    q.ParamByName(QStringLiteral("ITEM")).SetValue(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    q.ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterDelete(db::DataSet& DataSet) {
    // Written at once, in the deletion's transaction: applied, not yet committed to the
    // cache, so a failure later in the deletion leaves the row to be sent again.
    DataSet.ApplyUpdates();
    // Comes after the deletion has been sent, so that the removed item is no longer found in the
    // table. Unlike after a post, the country is not tested here.
    GerarTributacaoNota(0);
}
