/*
 * Holds the routines that the forms share: they build the tool strip and the data controls, read
 * the user's rights, re-sort a grid's query, save or delete inside a transaction, and freeze and
 * restore a form. They work on the form or query passed in; apart from constant texts, only the
 * icon cache and the registered listing routine live on between calls. Saving and deleting run
 * through one common transaction routine, which applies the cached changes, calls the caller's
 * hook and commits. The strip's outer panel must exist before its other parts, and a frozen form
 * is restored from the same list that froze it.
 */
#include "src/forms/BaseForms.h"

#include <map>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/PesquisaSql.h"
#include "src/frame/U_ORBEX.h"

namespace forms {

namespace {

// Pictures that the style has no icon for, drawn in the strip's navy on a 32-pixel
// canvas (scaled down to the button's glyph size).
QIcon baseFormsDesenho(Glifo glifo) {
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor azul(0x00, 0x00, 0x80);
    const QColor claro(0xC8, 0xD8, 0xF0);
    p.setPen(QPen(azul, 2.5));
    // A glyph without a case here would come out as a fully transparent picture, so a new drawn
    // glyph needs a case both here and in baseFormsIconeNovo.
    switch (glifo) {
    case Glifo::Imprime:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(claro);
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
        break;
    case Glifo::Filtro: {
        p.setBrush(claro);
        // The point count passed to drawPolygon must match this array.
        const QPointF funil[] = {{3, 4}, {29, 4}, {19, 16}, {19, 28}, {13, 24}, {13, 16}};
        p.drawPolygon(funil, 6);
        break;
    }
    // Find and search share the magnifying glass.
    case Glifo::Localiza:
    case Glifo::Pesquisa:
        p.setBrush(claro);
        p.drawEllipse(QRectF(4, 4, 17, 17));
        // The handle is drawn with a thicker, round-ended pen; the lens before it keeps the thin
        // one.
        p.setPen(QPen(azul, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
        break;
    case Glifo::Altera: {
        p.setBrush(claro);
        const QPointF lapis[] = {{22, 3}, {29, 10}, {11, 28}, {3, 29}, {4, 21}};
        p.drawPolygon(lapis, 5);
        p.drawLine(QPointF(18, 7), QPointF(25, 14));
        break;
    }
    case Glifo::Detalhe:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 3, 22, 26));
        // Gives three text lines, at heights 10, 16 and 22.
        for (int y = 10; y <= 22; y += 6) p.drawLine(QPointF(10, y), QPointF(22, y));
        break;
    case Glifo::Grafico:
        // The bars differ in top and height but share a base line at 28: 16 + 12, 8 + 20 and 12 +
        // 16.
        p.setBrush(claro);
        p.drawRect(QRectF(4, 16, 6, 12));
        p.drawRect(QRectF(13, 8, 6, 20));
        p.drawRect(QRectF(22, 12, 6, 16));
        break;
    default:
        break;
    }
    // Painting must have ended before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

// The drawn glyphs are settled first because they need no style. The others come from the style's
// standard icons, and a glyph known to neither switch gives an empty icon.
QIcon baseFormsIconeNovo(Glifo glifo, QStyle* estilo) {
    switch (glifo) {
    case Glifo::Nenhum:
        return {};
    case Glifo::Imprime:
    case Glifo::Filtro:
    case Glifo::Localiza:
    case Glifo::Pesquisa:
    case Glifo::Altera:
    case Glifo::Detalhe:
    case Glifo::Grafico:
        return baseFormsDesenho(glifo);
    default:
        break;
    }
    // With no style there is nothing to ask for a standard icon, so the button simply gets none.
    if (estilo == nullptr) return {};
    switch (glifo) {
    case Glifo::Sair:
        return estilo->standardIcon(QStyle::SP_DialogCloseButton);
    case Glifo::Novo:
        return estilo->standardIcon(QStyle::SP_FileIcon);
    case Glifo::Grava:
        return estilo->standardIcon(QStyle::SP_DialogSaveButton);
    case Glifo::Exclui:
        return estilo->standardIcon(QStyle::SP_TrashIcon);
    case Glifo::Legenda:
        return estilo->standardIcon(QStyle::SP_MessageBoxInformation);
    case Glifo::OK:
        return estilo->standardIcon(QStyle::SP_DialogApplyButton);
    case Glifo::Cancela:
        return estilo->standardIcon(QStyle::SP_DialogCancelButton);
    default:
        return {};
    }
}

// Every form of a screen puts the same few glyphs on its strip: each is made once per
// style and shared (a style's icon is read and decoded from its image files, which
// costs more than the rest of the button). A new style starts the cache over; the
// cache goes with the module's other statics, never through a routine registered with
// the host's application (the module may be unloaded before it).
QIcon baseFormsIcone(Glifo glifo);

}  // namespace

QIcon IconeGlifo(Glifo glifo) { return baseFormsIcone(glifo); }

namespace {

QIcon baseFormsIcone(Glifo glifo) {
    // A QPointer turns null when its style is destroyed, so a new style that happens to get the
    // same address is not taken for the old one.
    static QPointer<QStyle> feitosPara;
    static std::map<Glifo, QIcon> icones;
    QStyle* estilo = QApplication::style();
    if (feitosPara != estilo) {
        icones.clear();
        feitosPara = estilo;
    }
    // One lookup both finds and reserves the entry. nova is true only the first time a glyph is
    // asked for, and an empty icon is remembered like the others.
    auto [posicao, nova] = icones.try_emplace(glifo);
    if (nova) posicao->second = baseFormsIconeNovo(glifo, estilo);
    return posicao->second;
}

// The routine is held in a function static, created at first use, and returned by reference so
// that registering can assign to it.
AbreListagemGrid& baseFormsListagem() {
    static AbreListagemGrid abre;
    return abre;
}

}  // namespace

// ---- Tool strip ------------------------------------------------------------------

namespace {

ui::TPanel* baseFormsPainelBranco(QWidget* pai, const QString& nome, int altura) {
    auto* painel = new ui::TPanel(pai, nome);
    painel->SetAlign(ui::alTop);
    painel->SetHeight(altura);
    painel->SetColor(ui::clWhite);
    painel->SetBevelOuter(ui::bvNone);
    painel->SetCaption({});
    return painel;
}

}  // namespace

// The first step of the strip: the other three parts take this panel as their parent.
void CriaPainelBarra(ui::TForm& form, BarraFerramentas& barra) {
    barra.Panel_ToolBar = baseFormsPainelBranco(&form, QStringLiteral("Panel_ToolBar"), 37);
}

void CriaTopoBarra(BarraFerramentas& barra) {
    barra.Panel_TopToolBar = baseFormsPainelBranco(barra.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"), 5);
}

void CriaToolBar(BarraFerramentas& barra) {
    auto* toolBar = new ui::TToolBar(barra.Panel_ToolBar, QStringLiteral("ToolBar1"));
    toolBar->SetAlign(ui::alClient);
    // 30 rather than 26: a glyph above a bold caption needs it, and 5 + 30 + the bevel
    // line still fill the strip's 37 pixels, so the forms' own controls keep their place.
    toolBar->SetButtonHeight(30);
    // Width and height are set on the tool bar, not on each button that CriaBotaoBarra makes.
    toolBar->SetButtonWidth(70);
    toolBar->SetColor(ui::clWhite);
    toolBar->SetFlat(true);
    barra.ToolBar1 = toolBar;
}

void CriaBevelBarra(BarraFerramentas& barra) {
    auto* bevel = new ui::TBevel(barra.Panel_ToolBar, QStringLiteral("Bevel_Panel"));
    bevel->SetAlign(ui::alBottom);
    bevel->SetHeight(2);
    bevel->SetShape(ui::bsBottomLine);
    barra.Bevel_Panel = bevel;
}

// Runs the four steps in the order they depend on. A form that needs controls of its own between
// them can call the steps one by one.
BarraFerramentas CriaBarraFerramentas(ui::TForm& form) {
    BarraFerramentas barra;
    CriaPainelBarra(form, barra);
    CriaTopoBarra(barra);
    CriaToolBar(barra);
    CriaBevelBarra(barra);
    return barra;
}

// ordem is stored as the Left position, and CriaSeparadorBarra does the same, so buttons and
// separators of one strip share a single numbering.
ui::TSpeedButton* CriaBotaoBarra(ui::TToolBar* barra, const QString& nome, const QString& caption,
                                 const QString& hint, Glifo glifo, int ordem) {
    auto* botao = new ui::TSpeedButton(barra, nome);
    botao->SetFlat(true);
    botao->SetCaption(caption);
    botao->SetHint(hint);
    botao->SetShowHint(true);
    botao->SetFontName(QStringLiteral("MS Sans Serif"));
    botao->SetFontSize(8);
    botao->SetFontStyle(ui::fsBold);
    botao->SetFontColor(ui::clNavy);
    // A button without a glyph keeps its normal layout and padding.
    if (glifo != Glifo::Nenhum) {
        botao->SetGlyph(baseFormsIcone(glifo));
        botao->SetLayoutGlyphTop(true);
        botao->setIconSize(QSize(12, 12));
        // The padding is removed so that the 12-pixel glyph and the caption below it fit in the
        // button's 30 pixels.
        botao->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    }
    botao->SetLeft(ordem);
    return botao;
}

ui::TToolButton* CriaSeparadorBarra(ui::TToolBar* barra, const QString& nome, int ordem, bool linha) {
    auto* separador = new ui::TToolButton(barra, nome);
    // linha chooses between a separator with a visible line and a plain gap; both take 8 pixels.
    separador->SetStyle(linha ? ui::tbsDivider : ui::tbsSeparator);
    separador->SetWidth(8);
    separador->SetLeft(ordem);
    return separador;
}

bool PodeReceberFoco(const ui::TForm& form, const ui::TControl* controle) {
    if (controle == nullptr) return false;
    // isVisibleTo asks whether the control would be visible once the form is, so the answer is
    // also useful before the form is shown.
    const QWidget* widget = controle->Widget();
    // A compound control may pass its focus to an inner widget; then it is that widget's focus
    // policy that decides.
    const QWidget* alvo = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
    return widget->isEnabled() && widget->isVisibleTo(&form) && alvo->focusPolicy() != Qt::NoFocus;
}

ui::TLabel* CriaRotulo(QWidget* pai, const QString& nome, const QString& caption, int left, int top) {
    auto* label = new ui::TLabel(pai, nome);
    label->SetBounds(left, top, 0, 13);
    label->SetCaption(caption);
    return label;
}

// Only the field name is set here, as in the other data controls below; the caller still has to
// connect the data source.
ui::TDBEdit* CriaDBEdit(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    auto* edit = new ui::TDBEdit(pai, nome);
    edit->SetBounds(left, top, width, 21);
    edit->SetDataField(campo);
    return edit;
}

ui::TDBCheckBox* CriaDBCheckBox(QWidget* pai, const QString& nome, const QString& caption, const QString& campo, int left,
                                int top, int width, int height) {
    auto* caixa = new ui::TDBCheckBox(pai, nome);
    caixa->SetBounds(left, top, width, height);
    caixa->SetCaption(caption);
    caixa->SetDataField(campo);
    // The column is read and written as the texts "1" and "0".
    caixa->ValueChecked = QStringLiteral("1");
    caixa->ValueUnchecked = QStringLiteral("0");
    return caixa;
}

ui::TDBText* CriaDBTexto(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    auto* texto = new ui::TDBText(pai, nome);
    // Automatic sizing is turned off before the bounds are set, so that the width asked for holds
    // whatever the field shows.
    texto->SetAutoSize(false);
    texto->SetBounds(left, top, width, 16);
    texto->SetDataField(campo);
    texto->SetFontColor(ui::clNavy);
    texto->SetFontStyle(ui::fsBold);
    return texto;
}

ui::TDBDateEdit* CriaDBDateEdit(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    auto* data = new ui::TDBDateEdit(pai, nome);
    data->SetBounds(left, top, width, 21);
    data->SetDataField(campo);
    return data;
}

ui::TSpeedButton* CriaBotaoPesquisa(QWidget* pai, const QString& nome, int left, int top) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, 23, 22);
    botao->SetCaption(QStringLiteral("..."));
    // The hint merely mentions F3; neither the key nor the click is wired here.
    botao->SetHint(QStringLiteral("Pesquisa (F3)"));
    return botao;
}

ui::TMenuItem* CriaItemMenu(ui::TPopupMenu* menu, const QString& nome, const QString& caption,
                            const ui::TShortCut& atalho, ui::TNotifyEvent aoClicar) {
    auto* item = new ui::TMenuItem(menu, nome);
    item->SetCaption(caption);
    item->SetShortCut(atalho);
    item->OnClick = std::move(aoClicar);
    return item;
}

ui::TMenuItem* CriaSeparadorMenu(ui::TPopupMenu* menu, const QString& nome) {
    auto* item = new ui::TMenuItem(menu, nome);
    // A caption of a single hyphen makes the item a separator line.
    item->SetCaption(QStringLiteral("-"));
    return item;
}

// ---- Rights ----------------------------------------------------------------------

const QStringList& SqlDireitos() {
    // A null answer from the package becomes 0, and so means that the right is not withheld. The
    // list is static, so the returned reference stays valid.
    static const QStringList sql{
        QStringLiteral("SELECT NVL(orbex.pkg_orbex__get_no_insert(),0) NO_INSERT, "
                       "NVL(orbex.pkg_orbex__get_no_update(),0) NO_UPDATE, "
                       "NVL(orbex.pkg_orbex__get_no_delete(),0) NO_DELETE from DUAL")};
    return sql;
}

Direitos LeDireitos() {
    db::Query consulta(db::Data_Base());
    consulta.Name = QStringLiteral("Q_Direitos");
    consulta.SQL = SqlDireitos();
    consulta.Open();
    Direitos direitos;
    // The flags are negative: 1 withholds the right, and other values leave it in place.
    direitos.NO_Insert = consulta.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    direitos.NO_Update = consulta.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    direitos.NO_Delete = consulta.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return direitos;
}

// For forms that keep three separate flags. They are assigned after the read has succeeded, so a
// failed read leaves their old values.
void LeDireitos(bool& noInsert, bool& noUpdate, bool& noDelete) {
    const Direitos direitos = LeDireitos();
    noInsert = direitos.NO_Insert;
    noUpdate = direitos.NO_Update;
    noDelete = direitos.NO_Delete;
}

// ---- Title-click sorting ---------------------------------------------------------

QStringList SqlOrdenadoPorColuna(const QStringList& sql, const QString& coluna, RegraWhereOrdenacao regra) {
    QStringList linhas = sql;
    // Looked up before the cut below, so that a marker in the part about to be dropped still
    // counts.
    const bool temWhere = linhas.join(QLatin1Char('\n')).contains(MarcadorWhere);
    const int orderBy = UltimaLinhaCom(linhas, MarcadorOrderBy);
    if (orderBy > 0) linhas = linhas.mid(0, orderBy);
    // One rule adds the WHERE marker when there was no order marker to cut at, the other when the
    // text holds no WHERE marker. Under both, a second click on a title does not add it again.
    const bool acrescentaWhere =
        regra == RegraWhereOrdenacao::SemMarcadorOrderBy ? orderBy <= 0 : !temWhere;
    if (acrescentaWhere) linhas << MarcadorWhere;
    // The marker is written back with the new order, since the next sort cuts at it.
    linhas << MarcadorOrderBy << QStringLiteral("ORDER BY ") + coluna;
    return linhas;
}

QString SqlOrdenadoAlternado(const QString& sql, const QString& coluna, bool alterna, bool* descendente) {
    // The direction is repeated in an SQL comment, which makes the text of a previous sort easy to
    // recognise and changes nothing for the database.
    static const QString ascendente = QStringLiteral(" ASC /* ORDER ASC */");
    static const QString decrescente = QStringLiteral(" DESC /* ORDER DESC */");
    const QString ordem = QStringLiteral("ORDER BY ") + coluna;
    // The SQL itself remembers the last direction. For NOME the first call writes ASC, the second
    // finds that text and writes DESC, and the third no longer finds it and writes ASC again.
    // Another column does not match either, so it starts ascending.
    const bool desc = alterna && sql.contains(ordem + ascendente);
    if (descendente != nullptr) *descendente = desc;

    const int marcador = sql.indexOf(MarcadorOrderBy);
    // Without a marker the whole statement becomes a subquery, so an order it already has does not
    // clash with the new one. The line break before the parenthesis keeps a trailing line comment
    // from swallowing it.
    QString corpo = marcador >= 0 ? sql.left(marcador) : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral("\n) X");
    // The cut text is the statement's lines up to the marker; the marker and the order
    // go on lines of their own after it.
    if (!corpo.isEmpty() && !corpo.endsWith(QLatin1Char('\n'))) corpo += QLatin1Char('\n');
    // When alterna is false no direction is written, which leaves the database's default.
    return corpo + MarcadorOrderBy + QLatin1Char('\n') + ordem + (alterna ? (desc ? decrescente : ascendente) : QString());
}

db::Field& ColunaDoResultadoExigida(const db::DataSet& dataSet, const QString& nomeCampo) {
    db::Field* campo = ColunaDoResultado(dataSet, nomeCampo);
    // The sort is done by the database, which does not know a field calculated in the program;
    // such a field is refused like a missing one.
    if (campo == nullptr || campo->Calculated())
        throw db::ELogicError(QStringLiteral("\"%1\" não é uma coluna do resultado de %2").arg(nomeCampo, dataSet.Name));
    return *campo;
}

db::Query& QueryDaColuna(const ui::TColumn& coluna) {
    ui::TDBGrid* grid = coluna.Grid();
    // The grid may be detached or show a data set that is not a query. Both give null here and
    // raise the error below, because only a query has SQL to rewrite.
    auto* consulta = grid != nullptr ? dynamic_cast<db::Query*>(grid->DataSet()) : nullptr;
    if (consulta == nullptr)
        throw db::ELogicError(QStringLiteral("a grade %1 não mostra uma consulta").arg(grid != nullptr ? grid->Name() : QString()));
    return *consulta;
}

void OrdenaPorTitulo(ui::TColumn& coluna, RegraWhereOrdenacao regra) {
    ui::WaitCursor ampulheta;
    ui::TDBGrid* grid = coluna.Grid();
    db::Query& consulta = QueryDaColuna(coluna);
    db::Field& campo = ColunaDoResultadoExigida(consulta, coluna.FieldName());
    // The name is copied before the query is reopened, since the fields may be rebuilt by then;
    // campo is not used after the close.
    const QString nomeCampo = campo.FieldName();
    // The checks above come first, so a column that cannot be sorted raises while the SQL and the
    // open list are still unchanged.
    consulta.SQL = SqlOrdenadoPorColuna(consulta.SQL, IdentificadorSql(campo), regra);
    consulta.Close();
    consulta.Open();
    // A grid without columns of its own rebuilds them at every open, so the clicked
    // column is found again by its field.
    grid->SetSortColumn(grid->ColumnByField(nomeCampo), true);
}

// ---- Record editors ---------------------------------------------------------------

bool EmEdicao(const db::DataSet& dataSet) {
    return dataSet.State() == db::DataSetState::Insert || dataSet.State() == db::DataSetState::Edit;
}

void CancelaEdicao(db::DataSet& dataSet) {
    // In any other state there is nothing to undo, so the call can be made without checking first.
    if (EmEdicao(dataSet)) dataSet.Cancel();
}

// Runs depois exactly once, whether executa succeeds or raises, and then passes the original
// exception on.
void ExecutaEDepois(const std::function<void()>& executa, const std::function<void()>& depois) {
    try {
        executa();
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

void VerificaDireitoGravar(const db::DataSet& tabela, bool noInsert, bool noUpdate, const QString& semInclusao,
                           const QString& semAlteracao) {
    // After a post the row is back in browse state; the cache still says what it was.
    const bool navegando = tabela.State() == db::DataSetState::Browse && tabela.Active() && !tabela.IsEmpty();
    // A row counts as an insertion while it is being typed and also after it was posted to the
    // cache but not yet applied.
    const bool inclusao = tabela.State() == db::DataSetState::Insert ||
                          (navegando && tabela.RowUpdateStatus() == db::UpdateStatus::Inserted);
    const bool alteracao = tabela.State() == db::DataSetState::Edit ||
                           (navegando && tabela.RowUpdateStatus() == db::UpdateStatus::Modified);
    // RecusaSemDireito ends in an abort, so the save that asked does not go on and the second
    // check is not reached after a first refusal.
    if (inclusao && noInsert) RecusaSemDireito(semInclusao);
    if (alteracao && noUpdate) RecusaSemDireito(semAlteracao);
}

bool ConfirmaFechamento(db::Query& tabela, const QString& pergunta, const std::function<void()>& grava,
                        const std::function<void()>& cancela) {
    // The question is asked only when cached changes are pending or the current record was
    // altered. In all other cases, including a query without cached updates, the form may close at
    // once.
    if (!tabela.CachedUpdates || !(tabela.UpdatesPending() || RegistroAlterado(&tabela))) return true;
    switch (ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNoCancel)) {
    case ui::mrYes:
        // If the save raises, the return is not reached and the form stays open with its data.
        grava();
        return true;
    case ui::mrNo:
        cancela();
        return true;
    // Cancel, or closing the dialog without an answer, keeps the form open and changes nothing.
    default:
        return false;
    }
}

namespace {

const QString kTransacaoEncerrada =
    QStringLiteral("A gravação não foi concluída: a transação foi encerrada antes do fim da gravação. "
                   "Verifique o registro e grave novamente.");

// After a failure the first error is the one the user must read; a second one raised
// while undoing (a rollback on a lost connection) must not hide it.
void baseFormsDesfaz(db::Database& base, const std::function<void()>& aoFalhar) {
    // The two steps have separate handlers, so the caller's cleanup runs even when the rollback
    // raises. The transaction is tested first because a hook may already have ended it.
    try {
        if (base.InTransaction()) base.Rollback();
    } catch (...) {
    }
    try {
        if (aoFalhar) aoFalhar();
    } catch (...) {
    }
}

// The save and the delete differ only in what they do to the row before the cached
// updates are applied.
void baseFormsEmTransacao(db::Query& tabela, const std::function<void()>& alteraLinha,
                          const std::function<void()>& onCommit, const std::function<void()>& aoFalhar) {
    db::Database& base = tabela.GetDatabase();
    // A transaction the caller left open is joined and committed with the save.
    if (!base.InTransaction()) base.StartTransaction();
    try {
        alteraLinha();
        // An after-post handler may have committed the transaction itself (the settlement
        // writes its invoice so): the rest of the save gets a transaction of its own, so
        // no change is ever applied statement by statement in autocommit.
        if (!base.InTransaction()) base.StartTransaction();
        // A hook that ended the transaction without raising would otherwise leave a save
        // that reports success without the hook's writes (or without its own rows).
        const quint64 transacao = base.TransactionNumber();
        // Comparing the number catches a hook that committed and then opened another transaction:
        // one is open again, but as number 8 instead of 7, and the save must not pass for a single
        // unit.
        const auto exigeATransacao = [&base, transacao] {
            if (!base.InTransaction() || base.TransactionNumber() != transacao) throw db::ELogicError(kTransacaoEncerrada);
        };
        // The rows are applied before the hook runs, so what the hook reads from the database in
        // this transaction already includes them.
        tabela.ApplyUpdates();
        if (onCommit) onCommit();
        // Checked before the second apply, so that no row is written outside the transaction this
        // save began with.
        exigeATransacao();
        // Rows the hook changed in the caller's query belong to this save too.
        tabela.ApplyUpdates();
        exigeATransacao();
        base.Commit();
    } catch (...) {
        // The rollback takes the whole transaction, including what a caller had done in one that
        // was joined. The first exception then goes on to the caller.
        baseFormsDesfaz(base, aoFalhar);
        throw;
    }
    // The cache is told only after the database has committed, so a failed save keeps its changes
    // pending and can be tried again.
    tabela.CommitUpdates();
}

}  // namespace

void GravaEmTransacao(db::Query& tabela, const std::function<void()>& onCommit,
                      const std::function<void()>& aoFalhar) {
    // The post is handed over instead of done here, so that it runs inside the transaction
    // together with anything its handlers write. A row not being edited is left as it is, and
    // pending changes are still applied.
    const auto posta = [&tabela] {
        if (EmEdicao(tabela)) tabela.Post();
    };
    baseFormsEmTransacao(tabela, posta, onCommit, aoFalhar);
}

void ExcluiEmTransacao(db::Query& tabela, const std::function<void()>& onCommit,
                       const std::function<void()>& aoFalhar) {
    // Deletes the current row, so the caller must have placed the cursor on it. The deletion
    // reaches the database with the other cached changes.
    baseFormsEmTransacao(tabela, [&tabela] { tabela.Delete(); }, onCommit, aoFalhar);
}

namespace {

bool baseFormsExcluido(const ui::TComponent* componente, const std::vector<const ui::TComponent*>& exceto) {
    for (const ui::TComponent* c : exceto) {
        if (c == componente) return true;
    }
    return false;
}

}  // namespace

// Records the state of the form's buttons, menu items and grids and then disables them or makes
// them read-only. RestauraSalvos must run before this is called again on the same list; a second
// call would record the already disabled state as the one to return to.
void SalvaEDesabilita(ui::TForm& form, std::vector<TSavedObject>& salvos,
                      const std::vector<const ui::TComponent*>& exceto) {
    salvos.clear();
    TSavedObject formulario;
    formulario.SavedObject = &form;
    formulario.SavedClass = form.ClassName();
    formulario.OnShow = form.OnShow;
    // The form's own entry is always the first, and RestauraSalvos depends on that position.
    salvos.push_back(std::move(formulario));
    // The handler is removed while the form is frozen, so showing it again does not run its
    // start-up code.
    form.OnShow = nullptr;

    for (int i = 0; i < form.ComponentCount(); ++i) {
        ui::TComponent* componente = form.Components(i);
        if (baseFormsExcluido(componente, exceto)) continue;
        TSavedObject salvo;
        salvo.SavedObject = componente;
        salvo.SavedClass = componente->ClassName();
        // The exact class is asked for, so derived controls are left alone. It also keeps the
        // saved class name in step with the cast made when restoring.
        if (ui::IsExactly<ui::TSpeedButton>(componente)) {
            auto* botao = static_cast<ui::TSpeedButton*>(componente);
            salvo.Enabled = botao->Enabled();
            botao->SetEnabled(false);
        } else if (ui::IsExactly<ui::TMenuItem>(componente)) {
            auto* item = static_cast<ui::TMenuItem*>(componente);
            salvo.Enabled = item->Enabled();
            item->SetEnabled(false);
        } else if (ui::IsExactly<ui::TDBGrid>(componente)) {
            auto* grid = static_cast<ui::TDBGrid*>(componente);
            salvo.ReadOnly = grid->ReadOnly();
            grid->SetReadOnly(true);
        } else {
            // Components of other classes are neither changed nor recorded.
            continue;
        }
        salvos.push_back(std::move(salvo));
    }
}

void RestauraSalvos(ui::TForm& form, std::vector<TSavedObject>& salvos) {
    // An empty list means that nothing was frozen, so a second restore has no effect and does not
    // wipe OnShow.
    if (salvos.empty()) return;
    form.OnShow = salvos.front().OnShow;
    // A component destroyed since it was saved is no longer in the form's list.
    for (size_t i = 1; i < salvos.size(); ++i) {
        const TSavedObject& salvo = salvos[i];
        bool vivo = false;
        // Only the addresses are compared. The saved pointer may belong to a destroyed component
        // and must not be used until it is found in the form's list.
        for (int c = 0; c < form.ComponentCount() && !vivo; ++c) vivo = form.Components(c) == salvo.SavedObject;
        if (!vivo) continue;
        // The class name comes from the saved entry, as it was when the state was recorded, and
        // selects the cast and the property to put back.
        if (salvo.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<ui::TSpeedButton*>(salvo.SavedObject)->SetEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("TMenuItem"))
            static_cast<ui::TMenuItem*>(salvo.SavedObject)->SetEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("TDBGrid"))
            static_cast<ui::TDBGrid*>(salvo.SavedObject)->SetReadOnly(salvo.ReadOnly);
    }
    salvos.clear();
}

void SalvaNaAtivacao(ui::TForm& form, bool& salvaAgora, std::vector<TSavedObject>& salvos,
                     const std::vector<const ui::TComponent*>& exceto) {
    if (!salvaAgora) return;
    // The flag is cleared before the form is brought to the front, because that may activate it
    // again and lead back here.
    salvaAgora = false;
    form.BringToFront();
    SalvaEDesabilita(form, salvos, exceto);
}

// The message is shown first and the abort follows, so callers treat this call as the end of their
// operation.
void RecusaSemDireito(const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::Warning, ui::mbOK);
    db::Abort();
}

// ---- Filter criteria ------------------------------------------------------------------

void CopiaCriterios(db::DataSet& origem, db::DataSet& destino) {
    destino.Close();
    destino.Open();
    // A source that is not open leaves the destination open with nothing copied into it.
    if (!origem.Active()) return;
    origem.First();
    while (!origem.Eof()) {
        destino.Append();
        // Fields are matched by position, not by name, so the two sets need the same order. When
        // the counts differ the extra fields are ignored: 5 against 3 copies the first 3.
        for (int i = 0; i < origem.FieldCount() && i < destino.FieldCount(); ++i)
            destino.Fields(i).SetValue(origem.Fields(i).Value());
        destino.Post();
        origem.Next();
    }
}

// ---- Printed listing of a browse list ------------------------------------------------

void RegistraListagem(AbreListagemGrid abre) { baseFormsListagem() = std::move(abre); }

// Returns a copy, so a caller can keep the present routine and register it again later.
AbreListagemGrid ListagemRegistrada() { return baseFormsListagem(); }

void AbreListagem(ui::TDBGrid& grid, const QString& titulo, bool listagemAntiga) {
    const AbreListagemGrid& abre = baseFormsListagem();
    // The listing is optional. Without a registered routine the user is told so, where calling the
    // empty function would raise an exception.
    if (!abre) {
        ui::MessageDlg(QStringLiteral("A listagem automática não está disponível nesta instalação."),
                       ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    abre(grid, titulo, listagemAntiga);
}

}  // namespace forms
