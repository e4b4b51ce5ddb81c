// The purchase-order list shown as a screen: the slaughter calendar around a base
// date, the reload of its 29-day window, the bottom toolbar by the row's situation
// with its actions, and the legend.

#include <QApplication>
#include <QStyle>

#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_OrdemCompraEscala.h"
#include "src/purchase/U_OrdemCompraPesquisa.h"

namespace {

// Days shown before and after the base date.
constexpr int kDiasAntes = 14;
// With kDiasAntes and the base date itself this makes 14 + 1 + 14 = 29 days.
constexpr int kDiasDepois = 14;

// The normal hints, set when the screen is built and put back by AtivaBotoes whenever a button is
// not in its undo mode.
const QString kFechaDica = QStringLiteral("Fecha Ordem Compra");
const QString kCancelaDica = QStringLiteral("Cancela Aprovação");
const QString kCalculaDica = QStringLiteral("Calcula Ordem Compra");
const QString kAprovaDica = QStringLiteral("Aprova Ordem Compra");

// A closed or empty parameter query counts as switched off, so callers may ask before the query
// has been opened.
bool parametroLigado(const db::Query& q, const char* campo) {
    return q.Active() && !q.IsEmpty() && q.FieldByName(QString::fromUtf8(campo)).AsFloat() == 1;
}

// A row that is already being edited stays as it is, with the values typed so far.
void editaLinhaDaLista(db::DataSet& d) {
    if (!forms::EmEdicao(d)) d.Edit();
}

}  // namespace

// Builds the calendar, the legend and the totals panel and wires the handlers. It opens no query:
// FormShow and B_LocalizaClick do that later. SpeedButton3 gets no handler here because
// AtivaBotoes keeps it disabled for any listed row.
void TF_OrdemCompra::CriaCalendario() {
    // Without an application style the icons simply stay empty, and AtivaBotoes then sets empty
    // glyphs.
    if (QStyle* estilo = QApplication::style()) {
        ImageFechar = estilo->standardIcon(QStyle::SP_DialogSaveButton);
        ImageCancelar = estilo->standardIcon(QStyle::SP_DialogCancelButton);
        ImageCalcular = estilo->standardIcon(QStyle::SP_FileDialogDetailedView);
        ImageAprovar = estilo->standardIcon(QStyle::SP_DialogApplyButton);
        ImageRetorna = estilo->standardIcon(QStyle::SP_ArrowBack);
    }
    SpeedButton1->SetHint(kFechaDica);
    SpeedButton2->SetHint(kCancelaDica);
    SpeedButton3->SetHint(kCalculaDica);
    SpeedButton4->SetHint(kAprovaDica);
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };

    // Room for the pictures above the captions.
    ToolBar2->SetHeight(46);
    ToolBar2->SetButtonHeight(42);
    ToolBar2->SetButtonWidth(80);
    // The legend beside the actions, each situation in the colour of its items.
    auto* legendas = new ui::TPanel(ToolBar2, QStringLiteral("pnlLegenda"));
    legendas->SetBounds(340, 0, 600, 42);
    legendas->SetBevelOuter(ui::bvNone);
    legendas->SetCaption({});
    Label7 = new ui::TLabel(legendas, QStringLiteral("Label7"));
    Label7->SetCaption(QStringLiteral("Legenda:"));
    Label7->SetFontStyle(ui::fsBold);
    Label7->SetBounds(12, 14, 60, 13);
    // Each label is 80 wide and the next starts 86 further on, so the six start at 80, 166, 252,
    // 338, 424 and 510. The last one ends at 590, inside the panel's 600; a seventh would need a
    // wider panel.
    int esquerda = 80;
    auto legenda = [&](const QString& nome, const QString& texto, ui::TColor cor) {
        auto* rotulo = new ui::TLabel(legendas, nome);
        rotulo->SetCaption(texto);
        rotulo->SetFontColor(cor);
        rotulo->SetFontStyle(ui::fsBold);
        rotulo->SetBounds(esquerda, 14, 80, 13);
        esquerda += 86;
        return rotulo;
    };
    // These colours repeat the table in DBPeriodSource1FieldsToItem. Change both together, or the
    // legend will no longer explain the calendar.
    lblPendentes = legenda(QStringLiteral("lblPendentes"), QStringLiteral("Pendentes"), ui::clBlack);
    lblFechadas = legenda(QStringLiteral("lblFechadas"), QStringLiteral("Fechadas"), ui::clRed);
    lblAprovadas = legenda(QStringLiteral("lblAprovadas"), QStringLiteral("Aprovadas"), ui::clBlue);
    lblRecebidas = legenda(QStringLiteral("lblRecebidas"), QStringLiteral("Recebidas"), ui::clGreen);
    lblCalculadas = legenda(QStringLiteral("lblCalculadas"), QStringLiteral("Calculadas"), ui::clPurple);
    lblCanceladas = legenda(QStringLiteral("lblCanceladas"), QStringLiteral("Canceladas"), ui::clFuchsia);

    // The totals of the orders listed: count, heads and value.
    Label4->SetCaption(QStringLiteral("Cabeças"));
    Label5->SetVisible(false);
    DBText3->SetVisible(false);
    // The source is filled by AbreTotais, which runs the totals with the parameters of the list.
    for (ui::TDBText* t : {DBText1, DBText2, DBText4}) t->SetDataSource(&DS_TotalOrdemCompra);
    DBText1->SetDataField(QStringLiteral("QUANTIDADE_ORDENS"));
    DBText2->SetDataField(QStringLiteral("CABECAS"));
    DBText4->SetDataField(QStringLiteral("VALOR_TOTAL"));
    // Declared before the first opening, so that the panel's texts show the formats at
    // once (a format given after an opening reaches them only at the next one).
    Q_TotalOrdemCompra.DeclareField(QStringLiteral("QUANTIDADE_ORDENS")).DisplayFormat = QStringLiteral("0");
    Q_TotalOrdemCompra.DeclareField(QStringLiteral("CABECAS")).DisplayFormat = QStringLiteral("##,###,##0");
    Q_TotalOrdemCompra.DeclareField(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("##,###,##0.00");

    // The calendar fills the list; the grid of the same rows stays under it.
    DBGrid1->SetAlign(ui::alBottom);
    DBGrid1->SetHeight(150);
    DBPeriodSource1.Name = QStringLiteral("DBPeriodSource1");
    DBPeriodSource1.SetDataSource(&DS_MainTable);
    // Start and end read the same column, so an order takes up a single day of the calendar.
    DBPeriodSource1.StartTimeField = QStringLiteral("Data Abate");
    DBPeriodSource1.EndTimeField = QStringLiteral("Data Abate");
    // DBPlanner2ItemDblClick looks an item's key up in this same column, so the two names must
    // stay equal.
    DBPeriodSource1.KeyField = QStringLiteral("Número Ordem Compra");
    DBPeriodSource1.ResourceField = QStringLiteral("campo_resource");
    DBPeriodSource1.NotesField = QStringLiteral("NUMERO_DESCRICAO_OC");
    DBPeriodSource1.NumberOfResources = 100;
    DBPeriodSource1.OnFieldsToItem = [this](ui::TDBPeriodSource& s, ui::TPlannerItem& i) { DBPeriodSource1FieldsToItem(s, i); };
    // The move is stored as every save of the row: the checks, then the cached
    // update in the session's transaction.
    DBPeriodSource1.OnWriteItem = [this](db::DataSet&) { forms::GravaEmTransacao(MainTable, {}, {}); };
    DBPlanner2 = new ui::TDBPlanner(Panel3, QStringLiteral("DBPlanner2"));
    DBPlanner2->SetAlign(ui::alClient);
    DBPlanner2->Model().SetDateFormat(QStringLiteral("DD/MM/YYYY"));
    DBPlanner2->Model().SetDayNames({QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                                     QStringLiteral("Quarta"), QStringLiteral("Quinta"), QStringLiteral("Sexta"),
                                     QStringLiteral("Sábado")});
    DBPlanner2->SetItemSource(&DBPeriodSource1);
    DBPlanner2->Model().ShowDayNames = false;
    DBPlanner2->OnItemDblClick = [this](ui::TObject* s, const ui::TPlannerItem& i) { DBPlanner2ItemDblClick(s, i); };

    B_Pesquisa_Principal->SetCaption(QStringLiteral("&Pesquisa"));
    b_enviar->SetWidth(64);
    btnReprogramar->SetWidth(96);
    btnFecharPrevisao->SetWidth(176);
    Label1->SetAutoSize(true);
    DBLookupComboBox1->SetLeft(104);
    Label2->SetLeft(424);
    cxDatePeriodo->SetLeft(488);
    btnFecharPrevisao->OnClick = [this](ui::TObject* s) { btnFecharPrevisaoClick(s); };
    btnReprogramar->OnClick = [this](ui::TObject* s) { btnReprogramarClick(s); };
    B_Pesquisa_Principal->OnClick = [this](ui::TObject* s) { B_Pesquisa_PrincipalClick(s); };

    // Choosing another production line goes through the same reload as the search button.
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject*) { B_Localiza->Click(); };
    // The toolbar depends on the current row, so each scroll of the list works it out again.
    MainTable.AfterScroll = [this](db::DataSet& d) { AtivaBotoes(d); };
}

// Gives a null variant when no production line is loaded; callers pass it on as the parameter
// value without checking it.
QVariant TF_OrdemCompra::EmpresaDaLinha() const {
    if (!Q_Empresa.Active() || Q_Empresa.IsEmpty()) return {};
    return Q_Empresa.FieldByName(QStringLiteral("codigo_empresa")).Value();
}

// The order of steps matters. Q_Empresa opens first because the company and the line are read from
// its current row, then the base date is set, and only then can ParametrosLocaliza fill the list's
// parameters for the base class to open.
void TF_OrdemCompra::FormShow(ui::TObject* Sender) {
    reposicionar_calendario = true;
    // The search dialog lives as long as the shown list; a list opened hidden by
    // another window never searches.
    if (pesquisa_ == nullptr) pesquisa_ = ui::Create<TF_OrdemCompraPesquisa>(this);
    Q_Empresa.Close();
    Q_Empresa.Open();
    DBLookupComboBox1->SetKeyValue(Q_Empresa.IsEmpty() ? QVariant() : Q_Empresa.FieldByName(QStringLiteral("id_linha_producao")).Value());
    // The base date comes from the server's clock, so a workstation with a wrong date still opens
    // on the right window.
    cxDatePeriodo->SetDate(DataHoraServidor().date());
    // The base show opens MainTable: it gets Localiza's parameters first.
    ParametrosLocaliza();
    TCF_OrdemCompra::FormShow(Sender);
    // Opened before the reload below, because AtivaBotoes needs the permission row to decide on
    // the approve button.
    Q_Permissao.Close();
    Q_Permissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    Q_Permissao.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaDaLinha());
    Q_Permissao.Open();
    B_Localiza->Click();
    form = QStringLiteral("O");
    Q_Parametro_Compra.Close();
    Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaDaLinha());
    Q_Parametro_Compra.Open();
    AtivaBotoes(MainTable);
}

// Sets the calendar's span and the query's date range from the same two dates, so that the orders
// loaded are those the calendar has columns for. With a base date of 15 March the window runs from
// 1 to 29 March. MainTable has to be opened again for new values to take effect.
void TF_OrdemCompra::ParametrosLocaliza() {
    // An emptied date box falls back to the workstation's current date instead of giving an
    // invalid range.
    const QDate base = cxDatePeriodo->Date().isValid() ? cxDatePeriodo->Date() : QDate::currentDate();
    DBPeriodSource1.StartDate = base.addDays(-kDiasAntes);
    DBPeriodSource1.EndDate = base.addDays(kDiasDepois);
    db::Query& q = MainTable;
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaDaLinha());
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO"))
        .SetValue(Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QStringLiteral("id_linha_producao")).Value()
                                                             : QVariant(0));
    // Reset on each call, so that a value given to one of these parameters earlier does not carry
    // over into the calendar's load.
    for (const char* zero : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ID_ORDEM_COMPRA_GADO",
                             "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        q.ParamByName(QString::fromUtf8(zero)).SetAsInteger(0);
    q.ParamByName(QStringLiteral("ABATE")).SetAsInteger(1);
    // The parameter names count from 1 while the array counts from 0: SITUACAO1 gets 'PE' and
    // SITUACAO6 gets 'CA'. These are the same six situations that have a colour and a toolbar row.
    const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i) q.ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1)).SetAsString(QString::fromUtf8(situacoes[i]));
    q.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(QDateTime(DBPeriodSource1.StartDate, QTime(0, 0)));
    q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime(DBPeriodSource1.EndDate, QTime(0, 0)));
}

// Reloads everything that depends on the line and the base date: the company's parameters, the
// list, the totals and the buttons, in that order.
void TF_OrdemCompra::B_LocalizaClick(ui::TObject* Sender) {
    TCF_OrdemCompra::B_LocalizaClick(Sender);
    const QVariant empresa = EmpresaDaLinha();
    // Both parameter queries are renewed before MainTable opens. Colouring the items reads
    // Q_Parametro_Compra and the toolbar reads Q_Parametros, so opening them later would apply the
    // previous company's switches to the new rows.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Parametros.Open();
    Q_Parametro_Compra.Close();
    Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Parametro_Compra.Open();
    MainTable.Close();
    ParametrosLocaliza();
    ReposicionarCalendario();
    MainTable.Open();
    // Placed a second time after the opening, so that the base date is in view whatever the
    // loading did to the first column.
    ReposicionarCalendario();
    // Has to follow ParametrosLocaliza, since the totals copy the parameters that it has just set.
    AbreTotais();
    AtivaBotoes(MainTable);
}

// Copies the list's parameter values by name, so that the totals cover the same selection as the
// list without a second set of rules.
void TF_OrdemCompra::AbreTotais() {
    Q_TotalOrdemCompra.Close();
    for (int i = 0; i < MainTable.GetParams().Count(); ++i) {
        const db::Param& p = MainTable.GetParams().Items(i);
        // A list parameter that the totals statement does not have is skipped; one that exists
        // only in the totals keeps its own value.
        if (db::Param* destino = Q_TotalOrdemCompra.GetParams().FindParam(p.Name())) destino->SetValue(p.Value());
    }
    Q_TotalOrdemCompra.Open();
}

// Column 0 stands for StartDate, which lies kDiasAntes days before the base date, so column 14 is
// the base date itself. The model takes the number first and the control is then told to apply it.
void TF_OrdemCompra::ReposicionarCalendario() {
    ui::TPlannerModel& m = DBPlanner2->Model();
    m.SetFirstVisibleColumn(kDiasAntes);
    DBPlanner2->ApplyFirstVisibleColumn();
}

// Called for each row that becomes a calendar item. The situation sets the text colour and a
// closed forecast sets the background, so an item can show both at once.
void TF_OrdemCompra::DBPeriodSource1FieldsToItem(ui::TDBPeriodSource& Sender, ui::TPlannerItem& Item) {
    const db::DataSet& linha = *Sender.DataSet();
    const QString situacao = linha.FieldByName(QStringLiteral("SITUACAO")).AsString();
    struct Cor {
        const char* situacao;
        ui::TColor cor;
    };
    // A situation that is not in this table leaves the item's text colour as it was.
    static const Cor cores[] = {{"PE", ui::clBlack}, {"FE", ui::clRed},    {"RE", ui::clGreen},
                                {"AP", ui::clBlue},  {"AC", ui::clPurple}, {"CA", ui::clFuchsia}};
    for (const Cor& c : cores)
        if (situacao == QLatin1String(c.situacao)) Item.FontColor = c.cor;
    // The grey background needs the company's switch as well as the row's 'F'; with the switch off
    // a closed forecast looks like any other order.
    if (parametroLigado(Q_Parametro_Compra, "UTILIZA_FECHAMENTO_PREVISAO") &&
        linha.FieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).AsString() == QLatin1String("F"))
        Item.Color = ui::clBtnFace;
}

void TF_OrdemCompra::DBPlanner2ItemDblClick(ui::TObject*, const ui::TPlannerItem& Item) {
    // The double-clicked order becomes the row the editor opens on.
    MainTable.Locate(QStringLiteral("Número Ordem Compra"), Item.Key);
    // Follows the edit button's own state, so a double click opens nothing that the button would
    // refuse.
    if (B_Altera->Enabled()) B_Altera->Click();
}

// Works out the toolbar from the row's situation, the company's approval switch and the user's
// permission. It runs on each scroll, after each reload and after each operation started from the
// toolbar.
void TF_OrdemCompra::AtivaBotoes(db::DataSet& tabela) {
    const bool temLinha = tabela.Active() && !tabela.IsEmpty();
    if (!temLinha) {
        // No order: nothing to close, cancel or approve.
        for (ui::TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton4}) b->SetEnabled(false);
        return;
    }
    const QString situacao = tabela.FieldByName(QStringLiteral("Situação")).AsString();
    // Approving takes three things: the company uses approval, a permission row was found, and
    // that row belongs to the session's user. The names are compared without regard to case or
    // surrounding blanks, so ' maria' matches 'MARIA'.
    const bool aprova = parametroLigado(Q_Parametros, "APROVACAO_ORDEM_COMPRA") && Q_Permissao.Active() && !Q_Permissao.IsEmpty() &&
                        Q_Permissao.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().toUpper() ==
                            UsuarioBanco().trimmed().toUpper();
    // Fechar, Cancelar, Calcular (-1 unchanged), Aprovar; which one shows the undo picture.
    struct Linha {
        const char* situacao;
        bool fechar, cancelar;
        int aprovar;  // 2: the approve condition
        int desfaz;   // the button that undoes: 1..4, 0 none
        const char* dica;
    };
    // For example, 'FE' leaves the first button on as the undo of the closing, turns cancelling
    // off and opens the approval for whoever may approve. 'AP' leaves just the fourth button, as
    // its own undo and under the same condition.
    static const Linha tabelaBotoes[] = {
        {"PE", true, true, 0, 0, nullptr},
        {"FE", true, false, 2, 1, "Desfazer fechamento"},
        {"CA", false, true, 0, 2, "Desfazer cancelamento"},
        {"AC", false, false, 0, 3, "Desfazer calculo de acerto"},
        {"AP", false, false, 2, 4, "Desfazer aprovação"},
        {"RE", false, false, 0, 0, nullptr},
    };
    const Linha* linha = nullptr;
    for (const Linha& l : tabelaBotoes)
        if (situacao == QLatin1String(l.situacao)) linha = &l;
    // A situation without a row in the table leaves the first, second and fourth buttons, their
    // pictures and their hints as the previous row set them.
    if (linha != nullptr) {
        SpeedButton1->SetEnabled(linha->fechar);
        SpeedButton2->SetEnabled(linha->cancelar);
        SpeedButton4->SetEnabled(linha->aprovar == 2 && aprova);
        ui::TSpeedButton* botoes[] = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4};
        const QIcon* imagens[] = {&ImageFechar, &ImageCancelar, &ImageCalcular, &ImageAprovar};
        const char* nomes[] = {"ImageFechar", "ImageCancelar", "ImageCalcular", "ImageAprovar"};
        const QString dicas[] = {kFechaDica, kCancelaDica, kCalculaDica, kAprovaDica};
        // desfaz counts from 1 and i from 0. For 'FE' desfaz is 1, so at i = 0 the first button
        // gets the return picture and "Desfazer fechamento", while the other three get their
        // normal picture and hint back from the previous row.
        for (int i = 0; i < 4; ++i) {
            const bool desfaz = linha->desfaz == i + 1;
            botoes[i]->SetGlyph(desfaz ? ImageRetorna : *imagens[i]);
            // The picture's name is stored beside the glyph and must change together with it.
            botoes[i]->setProperty(kPropriedadeImagem, QString::fromUtf8(desfaz ? "ImageRetorna" : nomes[i]));
            botoes[i]->SetHint(desfaz ? QString::fromUtf8(linha->dica) : dicas[i]);
        }
    }
    // Nothing calculates from this list.
    SpeedButton3->SetEnabled(false);
    // Anything but 'P', an empty value included, offers the reopening. btnFecharPrevisaoClick
    // hands this caption and hint on to its dialog.
    if (tabela.FieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).AsString() == QLatin1String("P")) {
        btnFecharPrevisao->SetCaption(QStringLiteral("&Fechar Previsão Abate"));
        btnFecharPrevisao->SetHint(QStringLiteral("Fechar previsão de Escala de Abate por linha"));
    } else {
        btnFecharPrevisao->SetCaption(QStringLiteral("&Reabrir Previsão Abate"));
        btnFecharPrevisao->SetHint(QStringLiteral("Reabrir previsão de Escala de Abate por linha"));
    }
}

// Runs an operation of the order editor from the list without showing the editor. The form works
// directly on the list's MainTable, so the operation sees the current row, and it lives just as
// long as the call.
void TF_OrdemCompra::OperacaoDetalhe(const std::function<void(TF_OrdemCompraDetalhe&)>& operacao) {
    F_OrdemCompraDetalhe = ui::Create<TF_OrdemCompraDetalhe>(this);
    forms::ExecutaEDepois(
        [&] {
            F_OrdemCompraDetalhe->MainTable = &MainTable;
            operacao(*F_OrdemCompraDetalhe);
        },
        [this] {
            // The operation may have changed the situation without a scroll, so the buttons are
            // worked out again here.
            if (MainTable.Active()) AtivaBotoes(MainTable);
            TF_OrdemCompraDetalhe* detalhe = F_OrdemCompraDetalhe;
            // The global pointer is cleared before the form is freed, so that it does not point to
            // a destroyed form in the meantime.
            F_OrdemCompraDetalhe = nullptr;
            if (detalhe != nullptr) detalhe->Free();
        });
}

// Expects the change to be stored already: altera sets the fields of the current list row, which
// is then posted and accepted as it stands.
void TF_OrdemCompra::EspelhaNaLinha(const std::function<void()>& altera) {
    // The package already stored the move: the row takes its values as stored, without
    // the save's checks and without writing them again.
    editaLinhaDaLista(MainTable);
    altera();
    db::DataSetEvent checagens = std::move(MainTable.BeforePost);
    // A handler that was moved from is not sure to be empty, so it is cleared explicitly;
    // otherwise the post below might still run the checks.
    MainTable.BeforePost = nullptr;
    forms::ExecutaEDepois(
        [this] {
            MainTable.Post();
            // Must follow the post: the posted values become the row's stored state, so a later
            // save finds no pending change in it.
            MainTable.AcceptCurrentRow();
        },
        [this, &checagens] { MainTable.BeforePost = std::move(checagens); });
}

// One button closes and reopens, depending on the situation at the moment of the click. That is
// read before Fechar runs, because the later steps still need to know which way it went.
void TF_OrdemCompra::SpeedButton1Click(ui::TObject*) {
    const bool reabre = MainTable.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("FE");
    // Reopening is refused when the planning check fails; nothing has been created or changed by
    // then.
    if (reabre && !ValidaPlanejamentos()) return;
    const double numero = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsFloat();
    OperacaoDetalhe([&](TF_OrdemCompraDetalhe& detalhe) {
        validaFormaPagamento(numero);
        // The close routine and the row's save are one transaction (see the detail's
        // close button).
        db::Transaction transacao(db::Data_Base());
        if (!detalhe.Fechar(MainTable)) return;
        // Needs both the company's switch and the order's own flag. When closing it leads to the
        // order's PDF, when reopening to the reset of the negotiation fields.
        const bool mercadoFuturo = parametroLigado(Q_Parametro_Compra, "ACEITE_NEGOCIACAO_FUTURA") &&
                                   MainTable.FieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).AsFloat() == 1;
        if (!reabre) {
            if (!validarParametrizacaoAprovacaoPrecoAcimaTabela()) return;
            fecharOrdemCompraGado();
            gerarAnexoParaAprovacao();
            if (mercadoFuturo) gravaPDFOrdemCompra(numero);
            return;
        }
        // Reached only when reopening. The commit comes before the mirroring, so the list shows
        // 'PE' once the database holds it.
        transacao.Commit();
        EspelhaNaLinha([&] {
            MainTable.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("PE"));
            MainTable.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(QStringLiteral("Pendente"));
            MainTable.FieldByName(QStringLiteral("DATA_FECHAMENTO")).Clear();
            MainTable.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).Clear();
            // A reopened order's negotiation is pending again, so the earlier answer and the
            // reason for a refusal are removed from the row too.
            if (mercadoFuturo) {
                MainTable.FieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO")).SetAsString(QStringLiteral("P"));
                MainTable.FieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO")).SetAsString(QStringLiteral("Pendente"));
                MainTable.FieldByName(QStringLiteral("RESPOSTA_NEGOCIACAO_M_FUTURO")).Clear();
                MainTable.FieldByName(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO")).Clear();
            }
        });
    });
}

void TF_OrdemCompra::SpeedButton2Click(ui::TObject*) {
    // Read before Cancelar, because the mirrored values below depend on where the order came from:
    // 'CA' goes back to 'PE', any other situation becomes 'CA'.
    const bool desfaz = MainTable.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("CA");
    OperacaoDetalhe([&](TF_OrdemCompraDetalhe& detalhe) {
        if (!detalhe.Cancelar(MainTable)) return;
        EspelhaNaLinha([&] {
            MainTable.FieldByName(QStringLiteral("Situação")).SetAsString(desfaz ? QStringLiteral("PE") : QStringLiteral("CA"));
            MainTable.FieldByName(QStringLiteral("Descrição Situação"))
                .SetAsString(desfaz ? QStringLiteral("Pendente") : QStringLiteral("Cancelada"));
            // Cleared in both directions, since neither a cancelled nor a pending order shows a
            // closing date or user.
            MainTable.FieldByName(QStringLiteral("DATA_FECHAMENTO")).Clear();
            MainTable.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).Clear();
        });
    });
}

// Asks for a login, checks the permission, then approves the order or undoes its approval. Each
// refusal ends the handler before the editor is created.
void TF_OrdemCompra::SpeedButton4Click(ui::TObject*) {
    F_LoginOrdemCompra = ui::Create<TF_LoginOrdemCompra>(this);
    forms::ExecutaEDepois(
        [this] {
            F_LoginOrdemCompra->ShowModal();
            // conectou is the dialog's result: closing it without a successful login ends up here
            // with the same message.
            if (!F_LoginOrdemCompra->conectou) {
                ui::MessageDlg(QStringLiteral("Usuário e Senha não conferem!"), ui::MsgDlgType::Warning, ui::mbOK);
                return;
            }
            // The right is the session user's; the typed login only proves a password.
            if (!Q_Permissao.Active() || Q_Permissao.IsEmpty() ||
                Q_Permissao.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().toUpper() !=
                    UsuarioBanco().trimmed().toUpper()) {
                ui::MessageDlg(QStringLiteral("Usuário sem permissão para esta operação!"), ui::MsgDlgType::Warning, ui::mbOK);
                return;
            }
            // Taken before Aprovar, since it chooses the mirrored values and the code written to
            // the log.
            const bool desfaz = MainTable.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("AP");
            const double numero = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsFloat();
            OperacaoDetalhe([&](TF_OrdemCompraDetalhe& detalhe) {
                if (!detalhe.Aprovar(MainTable)) return;
                EspelhaNaLinha([&] {
                    if (!desfaz) {
                        MainTable.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("AP"));
                        MainTable.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(QStringLiteral("Aprovada"));
                    } else {
                        // Undoing the approval leads back to 'FE' and not to 'PE', so the row
                        // needs closing data again: today's server date at midnight and the
                        // session's user.
                        MainTable.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("FE"));
                        MainTable.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(QStringLiteral("Fechada"));
                        MainTable.FieldByName(QStringLiteral("DATA_FECHAMENTO"))
                            .SetAsDateTime(QDateTime(DataHoraServidor().date(), QTime(0, 0)));
                        MainTable.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).SetAsString(UsuarioBanco());
                    }
                });
                // Written only when Aprovar succeeded. An undone approval is logged as 'CA',
                // although the order itself returns to 'FE'.
                InsereLog(numero, desfaz ? QStringLiteral("CA") : QStringLiteral("AP"));
            });
        },
        [] {
            TF_LoginOrdemCompra* login = F_LoginOrdemCompra;
            // Cleared before the form is freed, as OperacaoDetalhe does with the editor's pointer.
            F_LoginOrdemCompra = nullptr;
            if (login != nullptr) login->Free();
        });
}

void TF_OrdemCompra::B_Pesquisa_PrincipalClick(ui::TObject*) {
    // Shown beside the list, without waiting.
    if (pesquisa_ == nullptr) pesquisa_ = ui::Create<TF_OrdemCompraPesquisa>(this);
    // The same dialog is shown again on later clicks; no second one is created while pesquisa_ is
    // set.
    pesquisa_->Show();
}

// Closes or reopens the forecast for the slaughter date and production line of the current row,
// not for that one order alone.
void TF_OrdemCompra::btnFecharPrevisaoClick(ui::TObject*) {
    auto* dialogo = ui::Create<TF_OrdemCompraFecharPrevisaoEscala>(this);
    forms::ExecutaEDepois(
        [&] {
            dialogo->vDataAbate = MainTable.FieldByName(QStringLiteral("Data Abate")).AsDateTime();
            dialogo->vIdLinhaProducao = MainTable.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat();
            // The dialog repeats the wording that AtivaBotoes chose for this row, so both buttons
            // announce the same action.
            dialogo->btnFechar->SetCaption(btnFecharPrevisao->Caption());
            dialogo->btnFechar->SetHint(btnFecharPrevisao->Hint());
            dialogo->ShowModal();
        },
        [&] {
            dialogo->Free();
            // The list is reloaded even if the dialog was left without doing anything; the reload
            // comes after the dialog is gone.
            B_Localiza->Click();
        });
}

// The order's number is given at creation, so the dialog does not depend on the list's current row
// for it. The reload afterwards moves a rescheduled order to its new day, or out of the list if
// that day lies outside the window.
void TF_OrdemCompra::btnReprogramarClick(ui::TObject*) {
    auto* dialogo = ui::Create<TF_OrdemCompraReprogramar>(this, MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsFloat());
    forms::ExecutaEDepois([&] { dialogo->ShowModal(); },
                          [&] {
                              dialogo->Free();
                              B_Localiza->Click();
                          });
}
