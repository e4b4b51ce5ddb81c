/*
 * Runs the export page of an invoice item: the drawback number bound to the item's own query, and
 * below it two lists of export references, one to incoming invoices and one to shipment invoices.
 * Both lists read and write ITEM_NOTA_EXPORTACAO, keyed by the current item.
 * ConfiguraAbaExportacao decides from the invoice's order category what is shown and loads it. A
 * button click saves the item through the GravaItem callback, lets the matching editor work on the
 * list and then reloads it, so GravaItem must be set before a click on an unsaved item.
 * ValidaQuantidadeExportada compares the stored references with the item's quantity.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_item_exportacao.h"

namespace {

const QString naeFormatoQuantidade = QStringLiteral("###,###0.000");
// The semicolon splits the format in two: the first part serves positive totals, the second, with
// its minus sign, negative ones. Both show three decimals, like the grid cells.
const QString naeFormatoRodape = QStringLiteral(" ,0.000;- ,0.000");

// The statements of the two lists' update objects; the shipment list also writes its
// shipment invoice.
void naeComandos(db::UpdateSQL& upd, bool saida) {
    // The three fragments carry their own leading comma, so they can be appended to the last
    // column, value and assignment, or vanish when `saida` is false. The incoming list does not
    // select SEQUENCIAL_NOTA_SAIDA, so a statement naming it there would have no field to take the
    // value from.
    const QString colunaSaida = saida ? QStringLiteral(", SEQUENCIAL_NOTA_SAIDA") : QString();
    const QString valorSaida = saida ? QStringLiteral(", :SEQUENCIAL_NOTA_SAIDA") : QString();
    const QString atribuiSaida = saida ? QStringLiteral(", SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA") : QString();
    // The lists select from several joined tables, so the write statements are spelled out here
    // for the one table that is stored. Columns such as FORNECEDOR or QUANTIDADE are for display
    // and are left out.
    upd.InsertSQL = {QStringLiteral("INSERT /*PRG# 4489*/ INTO ORBEX_MAT.ITEM_NOTA_EXPORTACAO"),
                     QStringLiteral("  (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ITEM_NOTA_SERVICO,"),
                     QStringLiteral("   QUANTIDADE_EXPORTADA, NUMERO_RE") + colunaSaida + QStringLiteral(")"),
                     QStringLiteral("VALUES (:ID_ITEM_NOTA_EXPORTACAO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :SEQUENCIAL_ITEM_NOTA_SERVICO,"),
                     QStringLiteral("   :QUANTIDADE_EXPORTADA, :NUMERO_RE") + valorSaida + QStringLiteral(")")};
    // The key is matched through its OLD_ value, the one the row was read with, because the SET
    // list writes ID_ITEM_NOTA_EXPORTACAO as well.
    upd.ModifySQL = {QStringLiteral("UPDATE /*PRG# 4489*/ ORBEX_MAT.ITEM_NOTA_EXPORTACAO"),
                     QStringLiteral("   SET ID_ITEM_NOTA_EXPORTACAO = :ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,"),
                     QStringLiteral("       CODIGO_MATERIAL = :CODIGO_MATERIAL, SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO,"),
                     QStringLiteral("       QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE") + atribuiSaida,
                     QStringLiteral(" WHERE ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO")};
    upd.DeleteSQL = {QStringLiteral("DELETE /*PRG# 4489*/ FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO"),
                     QStringLiteral(" WHERE ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO")};
}

// Top 4 and height 25 leave 4 pixels below in the 33-pixel panel that CriaLista makes. The callers
// keep 4 pixels between buttons too: the first starts at 4 and is 170 wide, so the second starts
// at 178.
ui::TButton* naeBotao(QWidget* pai, const QString& nome, const QString& caption, int left, int width) {
    auto* b = new ui::TButton(pai, nome);
    b->SetBounds(left, 4, width, 25);
    b->SetCaption(caption);
    return b;
}

}  // namespace

// Builds the data side first, then the page, then the two editors, and connects the clicks last.
// `item` and `nota` belong to the caller and are used long after construction, so they must
// outlive this object.
TNotaAvulsaDetalheItemExportacao::TNotaAvulsaDetalheItemExportacao(ui::TTabSheet* aba, db::Query& item, db::DataSet& nota,
                                                                   QWidget* owner)
    : Q_ItemExportacao(db::Data_Base()),
      Upd_ItemExportacao(db::Data_Base()),
      Q_ItemExportacaoSaida(db::Data_Base()),
      upt_ItemExportacaoSaida(db::Data_Base()),
      DS_Item(&item),
      tsExportacao(aba),
      item_(item),
      nota_(nota) {
    // Incoming references: those without a shipment invoice (one typed without its
    // incoming invoice too, so that it stays in sight and can be mended or deleted).
    Q_ItemExportacao.Name = QStringLiteral("Q_ItemExportacao");
    // The left joins keep a reference whose incoming invoice or supplier is absent. QUANTIDADE
    // adds up the invoice's lines of the same material: two lines of 40 and 60 show 100 as the
    // purchased quantity, and no matching line gives null.
    Q_ItemExportacao.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ E.ID_ITEM_NOTA_EXPORTACAO, E.SEQUENCIAL_ITEM_NOTA_SERVICO, E.CODIGO_MATERIAL,"),
        QStringLiteral("       E.SEQUENCIAL_NOTA_ENTRADA, E.QUANTIDADE_EXPORTADA, E.NUMERO_RE, NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE,"),
        QStringLiteral("       NE.DATA_ENTRADA, NE.DATA_EMISSAO, F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR,"),
        QStringLiteral("       (SELECT SUM(IE.QUANTIDADE) FROM ORBEX_MAT.ITEM_ENTRADA IE"),
        QStringLiteral("         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND IE.CODIGO_MATERIAL = E.CODIGO_MATERIAL) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO E"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE E.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO AND E.SEQUENCIAL_NOTA_SAIDA IS NULL"),
        QStringLiteral(" ORDER BY E.ID_ITEM_NOTA_EXPORTACAO")};
    // Edits stay in the dataset until they are applied, and Upd_ItemExportacao then supplies the
    // SQL, since a joined query cannot be written back by itself.
    Q_ItemExportacao.CachedUpdates = true;
    Q_ItemExportacao.UpdateObject = &Upd_ItemExportacao;
    naeComandos(Upd_ItemExportacao, false);

    Q_ItemExportacaoSaida.Name = QStringLiteral("Q_ItemExportacaoSaida");
    // The inner join to NOTA_SAIDA drops references without a shipment invoice, while the other
    // list asks for exactly those, so a reference does not appear in both. QUANTIDADE is here the
    // quantity of the service item, and QUANTIDADE_LOTE the balance the package returns for this
    // invoice, material and reference.
    Q_ItemExportacaoSaida.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ E.ID_ITEM_NOTA_EXPORTACAO, E.SEQUENCIAL_ITEM_NOTA_SERVICO, E.CODIGO_MATERIAL,"),
        QStringLiteral("       E.SEQUENCIAL_NOTA_ENTRADA, E.SEQUENCIAL_NOTA_SAIDA, E.QUANTIDADE_EXPORTADA, E.NUMERO_RE, NS.NOTA_SAIDA,"),
        QStringLiteral("       NS.ESPECIE, NS.SERIE, NS.DATA_SAIDA, NS.DATA_EMISSAO, C.CODIGO_CLIENTE || '-' || C.RAZAO_SOCIAL CLIENTE,"),
        QStringLiteral("       I.QUANTIDADE,"),
        QStringLiteral("       ORBEX_MAT.PKG_NOTA_SAIDA__SALDO_PRODUTO_NS_EXP_LOTE(E.SEQUENCIAL_NOTA_SAIDA, E.CODIGO_MATERIAL,"),
        QStringLiteral("                                                          E.ID_ITEM_NOTA_EXPORTACAO) QUANTIDADE_LOTE"),
        QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO E"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN ORBEX_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_ITEM_NOTA_SERVICO = E.SEQUENCIAL_ITEM_NOTA_SERVICO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO AND P.CODIGO_MATERIAL = E.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE E.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO"),
        QStringLiteral(" ORDER BY NS.DATA_EMISSAO, E.ID_ITEM_NOTA_EXPORTACAO")};
    Q_ItemExportacaoSaida.CachedUpdates = true;
    Q_ItemExportacaoSaida.UpdateObject = &upt_ItemExportacaoSaida;
    naeComandos(upt_ItemExportacaoSaida, true);

    // The new-record and after-open handlers serve both lists because they touch only fields that
    // both queries select. BeforePost differs, as the shipment list also has a lot balance to
    // respect.
    Q_ItemExportacao.OnNewRecord = [this](db::DataSet& d) { Q_ItemExportacaoNewRecord(d); };
    Q_ItemExportacaoSaida.OnNewRecord = [this](db::DataSet& d) { Q_ItemExportacaoNewRecord(d); };
    Q_ItemExportacao.BeforePost = [this](db::DataSet& d) { Q_ItemExportacaoBeforePost(d); };
    Q_ItemExportacaoSaida.BeforePost = [this](db::DataSet& d) { Q_ItemExportacaoSaidaBeforePost(d); };
    Q_ItemExportacao.AfterOpen = [this](db::DataSet& d) { Q_ItemExportacaoAfterOpen(d); };
    Q_ItemExportacaoSaida.AfterOpen = [this](db::DataSet& d) { Q_ItemExportacaoAfterOpen(d); };

    // The drawback number above, the two lists below.
    PanelDrawnback = new ui::TPanel(tsExportacao, QStringLiteral("PanelDrawnback"));
    PanelDrawnback->SetAlign(ui::alTop);
    PanelDrawnback->SetHeight(50);
    PanelDrawnback->SetBevelOuter(ui::bvNone);
    PanelDrawnback->SetCaption({});
    LabelDrawnback = forms::CriaRotulo(PanelDrawnback, QStringLiteral("LabelDrawnback"), QStringLiteral("Drawnback"), 8, 6);
    DBEditDrawnback = forms::CriaDBEdit(PanelDrawnback, QStringLiteral("DBEditDrawnback"), QStringLiteral("NUMERO_DRAWNBACK"), 8, 22, 180);
    // The edit works on the item's dataset and not on a list, so typing a drawback number changes
    // the item itself.
    DBEditDrawnback->SetDataSource(&DS_Item);

    pgExportacao = new ui::TPageControl(tsExportacao, QStringLiteral("pgExportacao"));
    pgExportacao->SetAlign(ui::alClient);
    tsNotaEntrada = new ui::TTabSheet(pgExportacao, QStringLiteral("tsNotaEntrada"));
    tsNotaEntrada->SetCaption(QStringLiteral("Nota Entrada Referênciada(Exportação Indireta)"));
    // CriaLista fills PanelBotoesEntrada and DBGridExportacao through its reference parameters, so
    // it has to run before the buttons are placed on that panel.
    CriaLista(tsNotaEntrada, PanelBotoesEntrada, DBGridExportacao, QStringLiteral("DBGridExportacao"), &DS_ItemExportacao,
              {{"ESPECIE", "Espécie"}, {"SERIE", "Série"}, {"NOTA_ENTRADA", "Documento"}, {"FORNECEDOR", "Fornecedor"},
               {"DATA_ENTRADA", "Emissão"}, {"QUANTIDADE", "Qtd. Compra"}, {"QUANTIDADE_EXPORTADA", "Qtd. Exportada"},
               {"NUMERO_RE", "Nro. RE"}});
    btnIncluiNotaReferenciada =
        naeBotao(PanelBotoesEntrada, QStringLiteral("btnIncluiNotaReferenciada"), QStringLiteral("Inclui Nota Referenciada"), 4, 170);
    btnAlteraNotaReferenciada = naeBotao(PanelBotoesEntrada, QStringLiteral("btnAlteraNotaReferenciada"),
                                         QStringLiteral("Altera Nota Relacionada de exportação"), 178, 230);
    btnExcluiNotaReferenciada = naeBotao(PanelBotoesEntrada, QStringLiteral("btnExcluiNotaReferenciada"),
                                         QStringLiteral("Exclui Nota Relacionada de Exportação"), 412, 230);
    tsNotaSaida = new ui::TTabSheet(pgExportacao, QStringLiteral("tsNotaSaida"));
    tsNotaSaida->SetCaption(QStringLiteral("Nota Saída Referênciada (Remessa Formação Lote)"));
    CriaLista(tsNotaSaida, PanelBotoesSaida, DBGridExportacaoSaida, QStringLiteral("DBGridExportacaoSaida"), &DS_ItemExportacaoSaida,
              {{"ESPECIE", "Espécie"}, {"SERIE", "Série"}, {"NOTA_SAIDA", "Documento"}, {"CLIENTE", "Cliente"},
               {"DATA_EMISSAO", "Emissão"}, {"QUANTIDADE_LOTE", "Qtde Lote"}, {"QUANTIDADE_EXPORTADA", "Qtde Exportada"},
               {"NUMERO_RE", "Nro. RE"}});
    btnIncluiNotaRemessa = naeBotao(PanelBotoesSaida, QStringLiteral("btnIncluiNotaRemessa"),
                                    QStringLiteral("Inclui Nota Referenciada de Remessa"), 4, 220);
    btnAlteraNotaRemessa = naeBotao(PanelBotoesSaida, QStringLiteral("btnAlteraNotaRemessa"),
                                    QStringLiteral("Altera Nota Relacionada de Remessa"), 228, 220);
    btnExcluiNotaRemessa = naeBotao(PanelBotoesSaida, QStringLiteral("btnExcluiNotaRemessa"),
                                    QStringLiteral("Exclui Nota Relacionada de Remessa"), 452, 220);

    // The editors are created under `owner`, not under the page, and share the lists' data
    // sources. The incoming editor also receives the item query.
    EditorEntrada = ui::Create<TF_Nota_Avulsa_Detalhe_item_exportacao>(owner, &DS_ItemExportacao, &item_);
    EditorRemessa = ui::Create<TF_NotaAvulsaDetalheItemExportacaoRemessa>(owner, &DS_ItemExportacaoSaida);
    vivoEntrada_ = EditorEntrada;
    vivoRemessa_ = EditorRemessa;
    // A deletion takes nothing from the lot, so the check under lock is made for inserts and
    // changes alone. An abort raised there comes out of the editor's commit step.
    EditorRemessa->OnCommit = [this](bool exclusao) {
        if (!exclusao) ConfereRemessaNaGravacao();
    };

    pgExportacao->OnChange = [this](ui::TObject* s) { pgExportacaoChange(s); };
    btnIncluiNotaReferenciada->OnClick = [this](ui::TObject* s) { btnIncluiNotaReferenciadaClick(s); };
    btnAlteraNotaReferenciada->OnClick = [this](ui::TObject* s) { btnAlteraNotaReferenciadaClick(s); };
    btnExcluiNotaReferenciada->OnClick = [this](ui::TObject* s) { btnExcluiNotaReferenciadaClick(s); };
    btnIncluiNotaRemessa->OnClick = [this](ui::TObject* s) { btnIncluiNotaRemessaClick(s); };
    btnAlteraNotaRemessa->OnClick = [this](ui::TObject* s) { btnAlteraNotaRemessaClick(s); };
    btnExcluiNotaRemessa->OnClick = [this](ui::TObject* s) { btnExcluiNotaRemessaClick(s); };
    DBGridExportacaoSaida->OnDblClick = [this](ui::TObject* s) { btnAlteraNotaRemessaClick(s); };
}

TNotaAvulsaDetalheItemExportacao::~TNotaAvulsaDetalheItemExportacao() {
    // `owner` may have destroyed an editor already, so the vivo mark is tested before the plain
    // pointer is used to free it.
    if (vivoEntrada_) EditorEntrada->Free();
    if (vivoRemessa_) EditorRemessa->Free();
}

// Builds the button panel and the read-only grid of one list page and hands both back through
// `painel` and `grade`. `colunas` pairs a field name with its title, in display order. Editing
// goes through the editors, which is why the grid itself accepts no typing.
void TNotaAvulsaDetalheItemExportacao::CriaLista(ui::TTabSheet* aba, ui::TPanel*& painel, ui::TDBGrid*& grade, const QString& nomeGrade,
                                                 db::DataSource* fonte,
                                                 std::initializer_list<std::pair<const char*, const char*>> colunas) {
    painel = new ui::TPanel(aba, aba->Name() + QStringLiteral("Botoes"));
    painel->SetAlign(ui::alTop);
    painel->SetHeight(33);
    painel->SetBevelOuter(ui::bvNone);
    painel->SetCaption({});
    grade = new ui::TDBGrid(aba, nomeGrade);
    grade->SetAlign(ui::alClient);
    grade->SetReadOnly(true);
    grade->SetDataSource(fonte);
    grade->SetFooterVisible(true);
    for (const auto& [campo, titulo] : colunas) {
        // Field names are plain ASCII, so Latin-1 is enough for comparing them. The titles hold
        // accented letters and have to be read as UTF-8 below, or "Espécie" would come out
        // garbled.
        const QString nome = QString::fromLatin1(campo);
        const int largura = nome == QLatin1String("FORNECEDOR") || nome == QLatin1String("CLIENTE") ? 180
                            : nome == QLatin1String("NUMERO_RE")                                       ? 120
                                                                                                       : 80;
        ui::TColumn* c = grade->AddColumn(nome, QString::fromUtf8(titulo), largura);
        // Just the exported quantity gets a total, the figure the user has to bring into line with
        // the item's quantity.
        if (nome == QLatin1String("QUANTIDADE_EXPORTADA")) c->SetFooter(ui::TFooterKind::Sum, naeFormatoRodape);
    }
}

// ---- Set-up and the quantity check -------------------------------------------------

void TNotaAvulsaDetalheItemExportacao::ConfiguraAbaExportacao() {
    // A non-zero UTILIZA_EXPORTACAO hides the whole tab before the order category is read. A value
    // that does not convert to a number counts as 0 and goes on to the category test.
    if (BuscaConfiguracao(QStringLiteral("UTILIZA_EXPORTACAO")).toDouble() != 0) {
        tsExportacao->SetTabVisible(false);
        return;
    }
    db::Query categoria(db::Data_Base());
    // NVL turns an unset flag into 0, so a category that says nothing about indirect or lot export
    // is treated as having neither.
    categoria.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NVL(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA,"),
                     QStringLiteral("       NVL(VENDA_EXPORTACAO_LOTE, 0) VENDA_EXPORTACAO_LOTE, SUB_OPERACAO"),
                     QStringLiteral("  FROM ORBEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")};
    categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(nota_.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    categoria.Open();
    // Any sub-operation other than EXP hides the tab, and ValidaQuantidadeExportada then lets the
    // item through without references.
    if (categoria.FieldByName(QStringLiteral("SUB_OPERACAO")).AsString() != QLatin1String("EXP")) {
        tsExportacao->SetTabVisible(false);
        return;
    }
    tsExportacao->SetTabVisible(true);
    const bool indireta = categoria.FieldByName(QStringLiteral("VENDA_EXPORTACAO_INDIRETA")).AsInteger() == 1;
    const bool lote = categoria.FieldByName(QStringLiteral("VENDA_EXPORTACAO_LOTE")).AsInteger() == 1;
    // A list not shown keeps nothing of an earlier item.
    Q_ItemExportacao.Close();
    Q_ItemExportacaoSaida.Close();
    // With neither flag set the tab stays for the drawback number alone. Hiding pgExportacao also
    // switches off the quantity check, since there would be no list in which to meet it.
    if (!indireta && !lote) {
        pgExportacao->SetVisible(false);
        return;
    }
    pgExportacao->SetVisible(true);
    // Both pages are hidden first so that nothing remains from the previous category. The flags
    // are independent: with both set, both pages appear and both lists are loaded.
    tsNotaEntrada->SetTabVisible(false);
    tsNotaSaida->SetTabVisible(false);
    if (indireta) {
        tsNotaEntrada->SetTabVisible(true);
        Reabre(Q_ItemExportacao);
    }
    if (lote) {
        tsNotaSaida->SetTabVisible(true);
        Reabre(Q_ItemExportacaoSaida);
    }
}

void TNotaAvulsaDetalheItemExportacao::ValidaQuantidadeExportada() {
    // Follows what ConfiguraAbaExportacao left on screen, so that function has to run for the
    // current invoice before this check means anything.
    if (!tsExportacao->TabVisible() || !pgExportacao->Visible()) return;
    // An item sold by KG is compared by its weight, and one in another unit by its count: 3 drums
    // in KG with PESO 600 need references adding up to 600, not 3.
    const bool porPeso = item_.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == QLatin1String("KG");
    const db::Field& quantidade = item_.FieldByName(porPeso ? QStringLiteral("PESO") : QStringLiteral("QUANTIDADE"));
    db::Query soma(db::Data_Base());
    // The sum covers incoming and shipment references together and reads the table, so edits still
    // cached in a list do not count. With no reference NVL makes it 0: an item of 10 then gives a
    // DIFERENCA of -10.
    soma.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ S.EXPORTADA, S.EXPORTADA - :QUANTIDADE DIFERENCA"),
                QStringLiteral("  FROM (SELECT ROUND(NVL(SUM(QUANTIDADE_EXPORTADA), 0), 3) EXPORTADA FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO"),
                QStringLiteral("         WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO) S")};
    soma.ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(quantidade.AsFloat());
    soma.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
        .SetValue(item_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    soma.Open();
    const double diferenca = soma.FieldByName(QStringLiteral("DIFERENCA")).AsFloat();
    // The totals must match exactly. Exported 10.5 against an item of 10 gives 0.5 and the message
    // says "maior"; exported 9 gives -1 and "menor". In both cases the abort below stops the
    // caller's save.
    if (diferenca == 0) return;
    const QString exportada = db::FloatToStr(soma.FieldByName(QStringLiteral("EXPORTADA")).AsFloat());
    ui::MessageDlg(QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está ") +
                       (diferenca > 0 ? QStringLiteral("maior") : QStringLiteral("menor")) +
                       QStringLiteral(" que a quantidade do item da Nota! Quantidade exportada:") + exportada +
                       QStringLiteral(", Quantidade do item:") + quantidade.AsString() + QStringLiteral(".  Por Favor verifique!"),
                   ui::MsgDlgType::Error, ui::mbOK);
    db::Abort();
}

// ---- The lists ---------------------------------------------------------------------

void TNotaAvulsaDetalheItemExportacao::Reabre(db::Query& lista) {
    // The list is closed before the key is set so that the next open fetches rows for the item
    // that is current now. Both queries use the same parameter name, which lets one method serve
    // them.
    lista.Close();
    lista.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
        .SetValue(item_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    lista.Open();
}

void TNotaAvulsaDetalheItemExportacao::pgExportacaoChange(ui::TObject*) {
    // Changing page reloads the list that comes into view, so it shows references saved since it
    // was last read.
    Reabre(pgExportacao->ActivePage() == tsNotaEntrada ? Q_ItemExportacao : Q_ItemExportacaoSaida);
}

// A new item exists in the database before a reference points to it.
void TNotaAvulsaDetalheItemExportacao::GravaItemEmEdicao() {
    // An item still being inserted or edited is saved first. The callback comes from outside this
    // class, and without it the operation stops with an error rather than go on to write a
    // reference to an item that may not be stored.
    if (forms::EmEdicao(item_)) {
        if (!GravaItem) throw db::ELogicError(QStringLiteral("Página de exportação sem a gravação do item"));
        GravaItem();
    }
    // Saving leaves the item in browse state; it goes back to edit so that the user can carry on
    // with it. An item that was merely being browsed is put in edit too, and a dataset in another
    // state is left alone.
    if (item_.State() == db::DataSetState::Browse) item_.Edit();
}

// Common path of the six buttons. The item is saved before anything else because the list and new
// references take their key from it; if that save raises, `operacao` does not run.
void TNotaAvulsaDetalheItemExportacao::OperacaoLista(db::Query& lista, const std::function<void()>& operacao) {
    GravaItemEmEdicao();
    // An open list is not reloaded here, since that would lose the row the user picked for a
    // change or deletion. The reload is handed over as the step that follows the operation.
    if (!lista.Active()) Reabre(lista);
    forms::ExecutaEDepois(operacao, [this, &lista] { Reabre(lista); });
}

void TNotaAvulsaDetalheItemExportacao::btnIncluiNotaReferenciadaClick(ui::TObject*) {
    OperacaoLista(Q_ItemExportacao, [this] { EditorEntrada->NovoRegistro(Q_ItemExportacao); });
}

void TNotaAvulsaDetalheItemExportacao::btnAlteraNotaReferenciadaClick(ui::TObject*) {
    OperacaoLista(Q_ItemExportacao, [this] {
        // Emptiness is tested inside the operation, once the list is sure to be open. On an empty
        // list the click ends without calling the editor.
        if (!Q_ItemExportacao.IsEmpty()) EditorEntrada->AlteraRegistro(Q_ItemExportacao);
    });
}

void TNotaAvulsaDetalheItemExportacao::btnExcluiNotaReferenciadaClick(ui::TObject*) {
    OperacaoLista(Q_ItemExportacao, [this] {
        if (!Q_ItemExportacao.IsEmpty()) EditorEntrada->ExcluiRegistro(Q_ItemExportacao, true, ui::mrNone);
    });
}

void TNotaAvulsaDetalheItemExportacao::btnIncluiNotaRemessaClick(ui::TObject*) {
    OperacaoLista(Q_ItemExportacaoSaida, [this] { EditorRemessa->NovoRegistro(Q_ItemExportacaoSaida); });
}

void TNotaAvulsaDetalheItemExportacao::btnAlteraNotaRemessaClick(ui::TObject*) {
    OperacaoLista(Q_ItemExportacaoSaida, [this] {
        if (!Q_ItemExportacaoSaida.IsEmpty()) EditorRemessa->AlteraRegistro(Q_ItemExportacaoSaida);
    });
}

void TNotaAvulsaDetalheItemExportacao::btnExcluiNotaRemessaClick(ui::TObject*) {
    OperacaoLista(Q_ItemExportacaoSaida, [this] {
        if (!Q_ItemExportacaoSaida.IsEmpty()) EditorRemessa->ExcluiRegistro(Q_ItemExportacaoSaida, true, ui::mrNone);
    });
}

void TNotaAvulsaDetalheItemExportacao::Q_ItemExportacaoAfterOpen(db::DataSet& DataSet) {
    // Reabre closes and opens the list, so the formats are set again on every reload. QUANTIDADE
    // exists in both queries but means purchased quantity in one and service item quantity in the
    // other.
    DataSet.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).DisplayFormat = naeFormatoQuantidade;
    DataSet.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = naeFormatoQuantidade;
}

void TNotaAvulsaDetalheItemExportacao::Q_ItemExportacaoNewRecord(db::DataSet& DataSet) {
    // The key is given when the row is created, not when it is written, so
    // ConfereRemessaNaGravacao can already use it to tell this reference from the others.
    DataSet.FieldByName(QStringLiteral("ID_ITEM_NOTA_EXPORTACAO")).SetAsFloat(ProximaSequencia(QStringLiteral("orbex_mat.sq_item_nota_exportacao")));
    // This is the value that makes the saved row appear in the lists, which filter on it.
    // OperacaoLista has saved the item by now.
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
        .SetValue(item_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    // The item carries a product code while references are kept by material, so the material is
    // looked up from the product. It decides which incoming lines count as purchased and which lot
    // balance applies.
    DataSet.FieldByName(QStringLiteral("CODIGO_MATERIAL"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_PRODUTO"), {},
                             item_.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value()));
}

namespace {

// The checks both lists make of a reference: an R.E. (blanks count as one) and a
// quantity above 0. `foca` puts the focus on the incoming editor's edit.
void naeVerificaReferencia(db::DataSet& referencia, const std::function<void(ui::TDBEdit*)>& foca, ui::TDBEdit* editRe,
                           ui::TDBEdit* editQuantidade) {
    // The checks run one at a time, and the first failure shows its message and aborts the post,
    // so the user sees one problem per attempt.
    if (referencia.FieldByName(QStringLiteral("NUMERO_RE")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        foca(editRe);
        db::Abort();
    }
    if (referencia.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat() <= 0) {
        ui::MessageDlg(QStringLiteral("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"), ui::MsgDlgType::Error,
                       ui::mbOK);
        foca(editQuantidade);
        db::Abort();
    }
}

}  // namespace

void TNotaAvulsaDetalheItemExportacao::Q_ItemExportacaoBeforePost(db::DataSet& DataSet) {
    // Focus is moved to the offending edit only if it can take it at that moment. DBEditNumeroRE
    // and DBEditQuantidadeExportada belong to the editor, so the editor must exist whenever this
    // list posts.
    naeVerificaReferencia(
        DataSet, [](ui::TDBEdit* e) { if (e->CanFocus()) e->SetFocus(); }, EditorEntrada->DBEditNumeroRE,
        EditorEntrada->DBEditQuantidadeExportada);
}

void TNotaAvulsaDetalheItemExportacao::Q_ItemExportacaoSaidaBeforePost(db::DataSet& DataSet) {
    // The empty function leaves the focus where it is for the shipment list; the checks and
    // messages are the same.
    naeVerificaReferencia(DataSet, [](ui::TDBEdit*) {}, EditorRemessa->DBEditNumeroRE, EditorRemessa->DBEditQuantidadeExportada);
    // Exporting the whole balance is allowed: with a lot of 10, a quantity of 10 passes and 10.5
    // is refused. QUANTIDADE_LOTE is the value held in the row, which may have aged, hence the
    // second test in ConfereRemessaNaGravacao.
    if (DataSet.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat() > DataSet.FieldByName(QStringLiteral("QUANTIDADE_LOTE")).AsFloat()) {
        ui::MessageDlg(QStringLiteral("Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

// The lot's balance and the one reference per shipment invoice were read when the
// invoice was chosen; another workstation may have exported from it since. Under the
// shipment invoice's lock (a second workstation waits here until this save ends) the
// saved row is checked again with what is committed now.
void TNotaAvulsaDetalheItemExportacao::ConfereRemessaNaGravacao() {
    db::DataSet& r = Q_ItemExportacaoSaida;
    db::Query trava(db::Data_Base());
    // Locking the invoice row makes saves against the same shipment invoice take turns.
    // ID_NOTA_FISCAL is fetched along with it because the count below needs it.
    trava.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL FROM ORBEX_MAT.NOTA_SAIDA NS"),
                 QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA FOR UPDATE")};
    trava.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    trava.Open();
    // A null or unknown invoice key finds no row, so there is nothing to lock and no balance to
    // compare.
    if (trava.IsEmpty()) return;
    db::Query confere(db::Data_Base());
    // This has to be a separate statement opened after the lock is held: under Oracle's default
    // isolation a statement sees what was committed when it began, so one started before the wait
    // would miss the other workstation's save. OUTRAS counts by ID_NOTA_FISCAL, which also catches
    // references made through another NOTA_SAIDA row with the same id, and leaves out the
    // reference being saved.
    confere.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ ORBEX_MAT.PKG_NOTA_SAIDA__SALDO_PRODUTO_NS_EXP_LOTE(:SEQUENCIAL_NOTA_SAIDA, :CODIGO_MATERIAL,"),
                   QStringLiteral("         :ID_ITEM_NOTA_EXPORTACAO) SALDO,"),
                   QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO X"),
                   QStringLiteral("          JOIN ORBEX_MAT.NOTA_SAIDA XN ON XN.SEQUENCIAL_NOTA_SAIDA = X.SEQUENCIAL_NOTA_SAIDA"),
                   QStringLiteral("         WHERE XN.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND X.ID_ITEM_NOTA_EXPORTACAO <> :ID_ITEM_NOTA_EXPORTACAO) OUTRAS"),
                   QStringLiteral("  FROM DUAL")};
    confere.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    confere.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(r.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
    confere.ParamByName(QStringLiteral("ID_ITEM_NOTA_EXPORTACAO")).SetValue(r.FieldByName(QStringLiteral("ID_ITEM_NOTA_EXPORTACAO")).Value());
    confere.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(trava.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    confere.Open();
    // The reference keeping the invoice it had is left as it stands (its own exit did
    // not test it either); only what this save would newly take is refused.
    const bool mesmaNota = r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat() == EditorRemessa->vOldSequencialNotaSaida;
    // Moving a reference from invoice 70 to 71 is refused when another reference already uses 71.
    // Keeping 70 passes this test whatever OUTRAS says.
    if (!mesmaNota && confere.FieldByName(QStringLiteral("OUTRAS")).AsInteger() > 0) {
        ui::MessageDlg(QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    // The balance test applies even when the invoice is unchanged, because the quantity may have
    // been raised. It repeats the BeforePost rule with the fresh SALDO: 8 typed against a
    // remembered 10 is refused if 5 remain now.
    if (r.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat() > confere.FieldByName(QStringLiteral("SALDO")).AsFloat()) {
        ui::MessageDlg(QStringLiteral("Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}
