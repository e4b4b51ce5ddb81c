/*
 * Builds a filtered and sorted statement from a criterion text and a list of sort fields. Filtro
 * loads the fields and parameters of a query, then shows the dialog or goes straight to B_OKClick.
 * The operator buttons append text to MemoWhere, and those that ask for a value store it in
 * ParametersValues under the name written in the text. B_OKClick converts the text to SQL, tries
 * it on Query1 without fetching rows, and leaves the answer in ResultCommand and ParametersValues.
 * SQL_MAINTABLE has to be filled in before that point, since the new statement is built around it.
 */
#include "src/forms/C_FiltroGlobal.h"

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/PesquisaDialogos.h"

namespace {

// Shared by the buttons and by the literals of the criterion text, so both draw their parameter
// names from one series and each must know the names the other has taken.
const QString kFiltroPrefixo = QStringLiteral("FILTRO_");

// Shows the reason and then leaves by exception, never by return. Callers count on this: B_OKClick
// does not reach SetModalResult after a refusal, so the dialog does not end with mrOk.
[[noreturn]] void filtroRecusa(const QString& detalhe) {
    ui::MessageDlg(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + detalhe,
                   ui::MsgDlgType::Error, ui::mbOK);
    db::Abort();
}

// Quotes a field name for the criterion text, doubling inner quotes so that the name reads as one
// identifier whatever it contains: A"B becomes "A""B".
QString filtroCampoNoTexto(const QString& campo) {
    QString nome = campo;
    nome.replace(u'"', QStringLiteral("\"\""));
    return u'"' + nome + u'"';
}

}  // namespace

// Query1 serves just the trial run in B_OKClick and uses the connection of Data_Base(), so the
// statement in SQL_MAINTABLE must be valid there.
TF_FiltroGlobal::TF_FiltroGlobal(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_FiltroGlobal")), Query1(db::Data_Base()) {
    SetCaption(QStringLiteral("Filtro"));
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsSingle);
    SetClientSize(560, 400);
    Query1.Name = QStringLiteral("Query1");

    const forms::BarraDialogo barra = forms::CriaBarraDialogo(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), 0);
    B_Cancela = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), 70);
    // The pages' own buttons: plain, placed by their bounds.
    auto botao = [](QWidget* pai, const QString& nome, const QString& caption, const QString& hint, QRect onde) {
        auto* b = new ui::TSpeedButton(pai, nome);
        b->SetCaption(caption);
        b->SetHint(hint);
        b->SetBounds(onde.x(), onde.y(), onde.width(), onde.height());
        return b;
    };

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("Critério de Seleção"));
    Label1 = new ui::TLabel(TabSheet1, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Campos disponíveis"));
    Label1->SetBounds(8, 6, 150, 13);
    ListFieldWhere = new ui::TListBox(TabSheet1, QStringLiteral("ListFieldWhere"));
    // The list is sorted, so a position in it is not a position in colunas_. Handlers therefore
    // take the text of the selected item and look the column up by name.
    ListFieldWhere->SetSorted(true);
    ListFieldWhere->SetBounds(8, 22, 170, 300);
    Label2 = new ui::TLabel(TabSheet1, QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral("Critério"));
    Label2->SetBounds(186, 6, 100, 13);
    MemoWhere = new ui::TMemo(TabSheet1, QStringLiteral("MemoWhere"));
    MemoWhere->SetBounds(186, 22, 358, 130);
    SpeedButton1 = botao(TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"), {}, QRect(186, 156, 80, 24));
    SpeedButton2 = botao(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"), {}, QRect(270, 156, 80, 24));
    GroupBox1 = new ui::TGroupBox(TabSheet1, QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("Operadores"));
    GroupBox1->SetBounds(186, 186, 358, 136);
    auto operador = [&](const QString& nome, const QString& caption, const QString& hint, int coluna, int linha,
                        int largura) {
        // Buttons sit on a grid of 58 by 28 pixels that starts at 8, 18. The opening parenthesis,
        // at column 2 and row 1, lands at x = 8 + 2 * 58 = 124 and y = 18 + 28 = 46.
        return botao(GroupBox1, nome, caption, hint, QRect(8 + coluna * 58, 18 + linha * 28, largura, 24));
    };
    SpeedButton3 = operador(QStringLiteral("SpeedButton3"), QStringLiteral("="), QStringLiteral("Igual"), 0, 0, 54);
    SpeedButton6 = operador(QStringLiteral("SpeedButton6"), QStringLiteral("<>"), QStringLiteral("Diferente"), 1, 0, 54);
    SpeedButton14 = operador(QStringLiteral("SpeedButton14"), QStringLiteral("<"), QStringLiteral("Menor"), 2, 0, 54);
    SpeedButton16 = operador(QStringLiteral("SpeedButton16"), QStringLiteral(">"), QStringLiteral("Maior"), 3, 0, 54);
    SpeedButton13 = operador(QStringLiteral("SpeedButton13"), QStringLiteral("<="), QStringLiteral("Menor ou Igual"), 4, 0, 54);
    SpeedButton15 = operador(QStringLiteral("SpeedButton15"), QStringLiteral(">="), QStringLiteral("Maior ou Igual"), 5, 0, 54);
    SpeedButton9 = operador(QStringLiteral("SpeedButton9"), QStringLiteral("E"), {}, 0, 1, 54);
    SpeedButton8 = operador(QStringLiteral("SpeedButton8"), QStringLiteral("OU"), {}, 1, 1, 54);
    SpeedButton4 = operador(QStringLiteral("SpeedButton4"), QStringLiteral("("), QStringLiteral("Abre Parênteses"), 2, 1, 54);
    SpeedButton5 = operador(QStringLiteral("SpeedButton5"), QStringLiteral(")"), QStringLiteral("Fecha Parênteses"), 3, 1, 54);
    // A width of 112 covers two columns (58 + 54), which is why the wide buttons use columns 0, 2
    // and 4.
    SpeedButton7 = operador(QStringLiteral("SpeedButton7"), QStringLiteral("Iniciado por"), {}, 0, 2, 112);
    SpeedButton11 = operador(QStringLiteral("SpeedButton11"), QStringLiteral("Contendo"), {}, 2, 2, 112);
    SpeedButton10 = operador(QStringLiteral("SpeedButton10"), QStringLiteral("Finalizado por"), {}, 4, 2, 112);
    SpeedButton12 = operador(QStringLiteral("SpeedButton12"), QStringLiteral("Período"), {}, 0, 3, 112);

    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Classificação"));
    Label3 = new ui::TLabel(TabSheet2, QStringLiteral("Label3"));
    Label3->SetCaption(QStringLiteral("Campos disponíveis"));
    Label3->SetBounds(8, 6, 150, 13);
    ListFieldOrder = new ui::TListBox(TabSheet2, QStringLiteral("ListFieldOrder"));
    ListFieldOrder->SetSorted(true);
    ListFieldOrder->SetBounds(8, 22, 200, 300);
    B_adiciona = botao(TabSheet2, QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"), {}, QRect(220, 80, 110, 25));
    B_Remove = botao(TabSheet2, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"), {}, QRect(220, 110, 110, 25));
    ckDesc = new ui::TCheckBox(TabSheet2, QStringLiteral("ckDesc"));
    ckDesc->SetCaption(QStringLiteral("Decrescente"));
    ckDesc->SetBounds(220, 144, 110, 17);
    Label4 = new ui::TLabel(TabSheet2, QStringLiteral("Label4"));
    Label4->SetCaption(QStringLiteral("Classificar por"));
    Label4->SetBounds(342, 6, 150, 13);
    // Left unsorted, unlike the two lists of available fields: the order of its items is the
    // precedence of the ORDER BY.
    ListFieldOrderSelect = new ui::TListBox(TabSheet2, QStringLiteral("ListFieldOrderSelect"));
    ListFieldOrderSelect->SetBounds(342, 22, 200, 300);
    PageControl1->SetActivePage(TabSheet1);

    B_OK->OnClick = [this](ui::TObject*) { B_OKClick(); };
    B_Cancela->OnClick = [this](ui::TObject*) { B_CancelaClick(); };
    SpeedButton1->OnClick = [this](ui::TObject*) { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this](ui::TObject*) { SpeedButton2Click(); };
    B_adiciona->OnClick = [this](ui::TObject*) { B_adicionaClick(); };
    B_Remove->OnClick = [this](ui::TObject*) { B_RemoveClick(); };
    ListFieldOrder->OnDblClick = [this](ui::TObject*) { ListFieldOrderDblClick(); };
    ListFieldOrderSelect->OnDblClick = [this](ui::TObject*) { ListFieldOrderSelectDblClick(); };
    SpeedButton3->OnClick = [this](ui::TObject*) { SpeedButton3Click(); };
    SpeedButton6->OnClick = [this](ui::TObject*) { SpeedButton6Click(); };
    SpeedButton14->OnClick = [this](ui::TObject*) { SpeedButton14Click(); };
    SpeedButton16->OnClick = [this](ui::TObject*) { SpeedButton16Click(); };
    SpeedButton13->OnClick = [this](ui::TObject*) { SpeedButton13Click(); };
    SpeedButton15->OnClick = [this](ui::TObject*) { SpeedButton15Click(); };
    SpeedButton9->OnClick = [this](ui::TObject*) { SpeedButton9Click(); };
    SpeedButton8->OnClick = [this](ui::TObject*) { SpeedButton8Click(); };
    SpeedButton4->OnClick = [this](ui::TObject*) { SpeedButton4Click(); };
    SpeedButton5->OnClick = [this](ui::TObject*) { SpeedButton5Click(); };
    SpeedButton7->OnClick = [this](ui::TObject*) { SpeedButton7Click(); };
    SpeedButton11->OnClick = [this](ui::TObject*) { SpeedButton11Click(); };
    SpeedButton10->OnClick = [this](ui::TObject*) { SpeedButton10Click(); };
    SpeedButton12->OnClick = [this](ui::TObject*) { SpeedButton12Click(); };
}

// Prepares the dialog for one query and gives back the statement text; the matching parameters are
// left in ParametersValues for the caller to read. The criterion text and the chosen sort fields
// are not reset here, so a form object used again starts from what it held before.
QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto) {
    MTable = &MainTable;
    // The list restarts from the parameters MainTable carries now. A criterion text kept from an
    // earlier run can thus count on the parameters that the caller has put on MainTable, not on
    // those of the previous run.
    ParametersValues.clear();
    db::Params& params = MainTable.GetParams();
    for (int i = 0; i < params.Count(); ++i) {
        const db::Param& p = params.Items(i);
        ParametersValues.push_back({p.Value(), p.Name(), p.DataType});
    }
    ParametersCount = static_cast<int>(ParametersValues.size());

    colunas_ = forms::ColunasDe(MainTable);
    const QStringList campos = forms::NomesDe(colunas_);
    ListFieldWhere->SetItems(campos);
    QStringList escolhidos;
    // Sort entries chosen earlier stay chosen, and their fields are held back from the available
    // list. With fields A, B and C and the entry "B desc", cutting the 5 characters of the suffix
    // gives B, and A and C are offered.
    for (QString entrada : ListFieldOrderSelect->Items()) {
        entrada = entrada.trimmed();
        if (entrada.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive)) entrada.chop(5);
        escolhidos << entrada.trimmed();
    }
    QStringList disponiveis;
    for (const QString& campo : campos)
        if (!escolhidos.contains(campo, Qt::CaseInsensitive)) disponiveis << campo;
    ListFieldOrder->SetItems(disponiveis);
    // Remembered as the text that SpeedButton2Click puts back, so it has to be taken before the
    // user can edit the memo.
    StrWhere = MemoWhere->Text();

    // The hidden run goes through the same checks as the OK button. A refused criterion still
    // shows its message and leaves Filtro by exception, so no statement is returned in that case.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    if (ShowModal() == ui::mrOk) return ResultCommand;
    return MainTable.SQLText();
}

// Works on local copies and writes ParametersValues and ResultCommand after all checks have
// passed. A refusal halfway leaves both as they were, so the user can correct the text and press
// OK again.
void TF_FiltroGlobal::B_OKClick() {
    std::vector<TParametroFiltro> parametros = ParametersValues;
    QStringList nomes;
    for (const TParametroFiltro& p : parametros) nomes << p.Nome;
    QString criterio;
    const QString texto = MemoWhere->Text();
    if (!texto.trimmed().isEmpty()) {
        try {
            // Starts with the names already in the list and grows with each literal. Without the
            // append, two literals of one text could be given the same name and share one value.
            QStringList usados = nomes;
            const forms::CriterioSql convertido = forms::ConverteCriterio(texto, colunas_, nomes, [&] {
                const QString nome = forms::NovoNomeParametro(kFiltroPrefixo, usados);
                usados << nome;
                return nome;
            });
            criterio = convertido.sql;
            for (const forms::LiteralDoCriterio& literal : convertido.literais) {
                // The parameter type follows the type of the converted literal: a LongLong is
                // bound as Integer, a Double as Float, and anything else as String.
                const db::FieldType tipo = literal.valor.typeId() == QMetaType::LongLong ? db::FieldType::Integer
                                           : literal.valor.typeId() == QMetaType::Double ? db::FieldType::Float
                                                                                        : db::FieldType::String;
                parametros.push_back({literal.valor, literal.parametro, tipo});
            }
        } catch (const forms::ECriterioInvalido& erro) {
            // The exception thrown here starts inside the handler, so it goes on to the caller of
            // B_OKClick and is not caught again in this block.
            filtroRecusa(erro.Message());
        }
    }

    // Each part gets its own parentheses because AND binds tighter than OR. The criterion A = 1 OR
    // B = 2 with the extra condition C = 3 gives (A = 1 OR B = 2) AND (C = 3); without them, rows
    // with A = 1 would pass whatever C holds.
    const bool temCriterio = !criterio.trimmed().isEmpty();
    const bool temExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    QString condicao;
    if (temCriterio && temExtra)
        condicao = u'(' + criterio + QStringLiteral(") AND (") + CONDICAO_EXTRA + u')';
    else if (temCriterio)
        condicao = u'(' + criterio + u')';
    else if (temExtra)
        condicao = u'(' + CONDICAO_EXTRA + u')';
    // Built before the trial run, so an unknown sort field is refused before the database is
    // asked.
    const QString ordem = AjustaOrdenacao();

    // The original statement becomes a derived table. Conditions and sort fields therefore refer
    // to the names of its result columns, and a WHERE or GROUP BY inside it needs no merging with
    // the new condition.
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    QString resultado = base;
    if (!condicao.isEmpty()) resultado += QStringLiteral(" where ") + condicao.trimmed();
    if (!ordem.isEmpty()) resultado += forms::MarcadorOrderBy + QStringLiteral(" order by ") + ordem;
    // The trial has the same source and condition as the result, but a false term makes it return
    // no rows. The term can simply be appended because condicao is already in parentheses. The
    // order is not part of the trial; AjustaOrdenacao has checked it against the columns.
    const QString teste = condicao.isEmpty() ? base + QStringLiteral(" where 1 = 0")
                                             : base + QStringLiteral(" where ") + condicao.trimmed() + QStringLiteral(" and 1 = 0");

    Query1.Close();
    Query1.SQL = QStringList{teste};
    db::Params& doTeste = Query1.GetParams();
    // Binding goes by name and skips parameters the trial does not use, such as one whose text the
    // user has since deleted from the memo.
    for (const TParametroFiltro& p : parametros) {
        if (db::Param* param = doTeste.FindParam(p.Nome)) {
            param->SetValue(p.Valor);
            param->DataType = p.Tipo;
        }
    }
    // Opening makes the database check names, types and syntax. The query is closed before the
    // message appears, so nothing stays open behind the message box.
    try {
        Query1.Open();
        Query1.Close();
    } catch (const std::exception& erro) {
        Query1.Close();
        filtroRecusa(ui::ExceptionMessage(erro));
    }

    // Hand back exactly the parameters the new statement uses.
    ParametersValues.clear();
    // The trial's parameter list stands for that of the result: both share source and condition,
    // and the order adds column names but no parameters.
    for (const TParametroFiltro& p : parametros)
        if (doTeste.FindParam(p.Nome) != nullptr) ParametersValues.push_back(p);
    ParametersCount = static_cast<int>(ParametersValues.size());
    ResultCommand = resultado;
    // Comes last, because mrOk tells Filtro that ResultCommand holds a finished statement.
    SetModalResult(ui::mrOk);
}

// Turns entries such as "DATA desc" into quoted columns with their direction, joined by commas. An
// entry that names no column of the query is refused, so no text from the list reaches the
// statement unchecked.
QString TF_FiltroGlobal::AjustaOrdenacao() {
    QStringList partes;
    for (const QString& entrada : ListFieldOrderSelect->Items()) {
        QString nome = entrada.trimmed();
        bool descendente = false;
        if (nome.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive)) {
            descendente = true;
            nome.chop(5);
            nome = nome.trimmed();
        }
        // Undoes the quoting for an entry written as a quoted identifier, so that it can be
        // compared with the plain column name: "A""B" becomes A"B.
        if (nome.size() >= 2 && nome.startsWith(u'"') && nome.endsWith(u'"'))
            nome = nome.mid(1, nome.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        const auto coluna = forms::ProcuraColuna(colunas_, nome);
        // Finding a column is not enough: its name must equal the entry apart from case, whatever
        // else the lookup may accept.
        if (!coluna || coluna->nome.compare(nome, Qt::CaseInsensitive) != 0)
            filtroRecusa(QStringLiteral("Campo de classificação desconhecido: %1").arg(entrada));
        partes << forms::IdentificadorSql(*coluna) + (descendente ? QStringLiteral(" desc") : QString());
    }
    return partes.join(u',');
}

// Leaves ResultCommand alone; Filtro sees a result other than mrOk and answers from MainTable.
void TF_FiltroGlobal::B_CancelaClick() { SetModalResult(ui::mrCancel); }

// Clears the text but keeps the parameters. If the old text is then restored, the names in it
// still have their values; B_OKClick drops those that end up unused.
void TF_FiltroGlobal::SpeedButton1Click() { MemoWhere->Clear(); }

void TF_FiltroGlobal::SpeedButton2Click() { MemoWhere->SetText(StrWhere); }

// Moves the selected field, so a field is in one of the two lists and cannot be chosen twice. The
// direction is stored as a suffix in the item text, which Filtro, B_RemoveClick and
// AjustaOrdenacao take off again.
void TF_FiltroGlobal::B_adicionaClick() {
    const int indice = ListFieldOrder->ItemIndex();
    if (indice < 0) return;
    const QString campo = ListFieldOrder->Item(indice);
    ListFieldOrderSelect->AddItem(ckDesc->Checked() ? campo + QStringLiteral(" desc") : campo);
    ListFieldOrder->DeleteItem(indice);
}

void TF_FiltroGlobal::B_RemoveClick() {
    const int indice = ListFieldOrderSelect->ItemIndex();
    if (indice < 0) return;
    QString campo = ListFieldOrderSelect->Item(indice);
    // The suffix goes before the field returns to the available list: "DATA desc" comes back as
    // DATA, ready to be added with either direction.
    if (campo.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive)) campo.chop(5);
    ListFieldOrderSelect->DeleteItem(indice);
    ListFieldOrder->AddItem(campo.trimmed());
}

void TF_FiltroGlobal::ListFieldOrderDblClick() { B_adicionaClick(); }

void TF_FiltroGlobal::ListFieldOrderSelectDblClick() { B_RemoveClick(); }

void TF_FiltroGlobal::SpeedButton3Click() { Expressao(QStringLiteral("="), QStringLiteral("Valor igual a")); }
void TF_FiltroGlobal::SpeedButton6Click() { Expressao(QStringLiteral("<>"), QStringLiteral("Diferente de")); }
void TF_FiltroGlobal::SpeedButton14Click() { Expressao(QStringLiteral("<"), QStringLiteral("Menor que")); }
void TF_FiltroGlobal::SpeedButton16Click() { Expressao(QStringLiteral(">"), QStringLiteral("Maior que")); }
void TF_FiltroGlobal::SpeedButton13Click() { Expressao(QStringLiteral("<="), QStringLiteral("Menor ou igual a")); }
void TF_FiltroGlobal::SpeedButton15Click() { Expressao(QStringLiteral(">="), QStringLiteral("Maior ou igual a")); }
// The captions are Portuguese, but the text gets the SQL words. The spaces around them keep the
// pieces apart when several buttons are pressed in a row.
void TF_FiltroGlobal::SpeedButton9Click() { acrescenta(QStringLiteral(" AND ")); }
void TF_FiltroGlobal::SpeedButton8Click() { acrescenta(QStringLiteral(" OR ")); }
void TF_FiltroGlobal::SpeedButton4Click() { acrescenta(QStringLiteral(" ( ")); }
void TF_FiltroGlobal::SpeedButton5Click() { acrescenta(QStringLiteral(" ) ")); }
// The two arguments are the text before and after the typed value. For AB, the three buttons give
// AB%, %AB% and %AB.
void TF_FiltroGlobal::SpeedButton7Click() { ExpressaoLike(SpeedButton7->Caption(), {}, QStringLiteral("%")); }
void TF_FiltroGlobal::SpeedButton11Click() { ExpressaoLike(SpeedButton11->Caption(), QStringLiteral("%"), QStringLiteral("%")); }
void TF_FiltroGlobal::SpeedButton10Click() { ExpressaoLike(SpeedButton10->Caption(), QStringLiteral("%"), {}); }

void TF_FiltroGlobal::SpeedButton12Click() {
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    const QString inicial = ui::InputBox(QStringLiteral("Valor Inicial"), QStringLiteral("Valor Inicial"), {});
    if (inicial.isEmpty()) return;
    const QString fim = ui::InputBox(QStringLiteral("Valor Final"), QStringLiteral("Valor Final"), {});
    if (fim.isEmpty()) return;
    // Both values are converted before either parameter is created. If one is refused, the abort
    // leaves the memo and ParametersValues untouched.
    const QVariant valorInicial = FormataValor(campo, inicial);
    const QVariant valorFinal = FormataValor(campo, fim);
    // The column is sure to be looked up in the list it came from only because Filtro fills
    // ListFieldWhere and colunas_ together; keep the two in step.
    const db::FieldType tipo = forms::ProcuraColuna(colunas_, campo)->tipo;
    const QString primeiro = novoParametro(valorInicial, tipo);
    const QString segundo = novoParametro(valorFinal, tipo);
    acrescenta(u' ' + filtroCampoNoTexto(campo) + QStringLiteral(" BETWEEN ") + primeiro + QStringLiteral(" AND ") + segundo);
}

void TF_FiltroGlobal::Expressao(const QString& operador, const QString& titulo) {
    const QString resposta = ui::InputBox(titulo, titulo, {});
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // An empty answer adds neither text nor parameter.
    if (resposta.isEmpty()) return;
    const QVariant valor = FormataValor(campo, resposta);
    const QString parametro = novoParametro(valor, forms::ProcuraColuna(colunas_, campo)->tipo);
    acrescenta(u' ' + filtroCampoNoTexto(campo) + u' ' + operador + u' ' + parametro);
}

// The pattern is bound as String whatever the type of the field, so the value does not go through
// FormataValor. A missing field is reported by an exception here, where Expressao shows a message
// and returns.
void TF_FiltroGlobal::ExpressaoLike(const QString& titulo, const QString& antes, const QString& depois) {
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) throw std::runtime_error("Nenhum campo foi selecionado !");
    const QString resposta = ui::InputBox(titulo, titulo, {});
    if (resposta.isEmpty()) return;
    const QString parametro = novoParametro(antes + resposta.trimmed() + depois, db::FieldType::String);
    acrescenta(u' ' + filtroCampoNoTexto(campo) + QStringLiteral(" like ") + parametro);
}

QVariant TF_FiltroGlobal::FormataValor(const QString& campo, const QString& valor) {
    const auto coluna = forms::ProcuraColuna(colunas_, campo);
    // A name without a column is treated as text.
    const db::FieldType tipo = coluna ? coluna->tipo : db::FieldType::String;
    if (const auto tipado = forms::ValorDoTipo(tipo, valor)) return *tipado;
    if (forms::CampoDeData(tipo))
        ui::MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), ui::MsgDlgType::Error, ui::mbOK);
    else
        ui::MessageDlg(QStringLiteral("Valor inválido para o campo %1: %2").arg(campo, valor), ui::MsgDlgType::Error,
                       ui::mbOK);
    // Does not return, so callers get a usable value or the exception, and need no check of their
    // own.
    db::Abort();
}

// An empty string means that nothing is selected; the callers test for it before they use the
// name.
QString TF_FiltroGlobal::campoSelecionado() const {
    const int indice = ListFieldWhere->ItemIndex();
    return indice >= 0 ? ListFieldWhere->Item(indice) : QString();
}

// Stores the value at once, so the next call sees its name as taken. The Período button depends on
// this when it asks for two names in a row. The result carries the colon for the text, while the
// list keeps the bare name.
QString TF_FiltroGlobal::novoParametro(const QVariant& valor, db::FieldType tipo) {
    QStringList usados;
    for (const TParametroFiltro& p : ParametersValues) usados << p.Nome;
    const QString nome = forms::NovoNomeParametro(kFiltroPrefixo, usados);
    ParametersValues.push_back({valor, nome, tipo});
    ParametersCount = static_cast<int>(ParametersValues.size());
    return u':' + nome;
}

// Text goes to the end of the memo, not to the cursor. The pieces begin with a space, so they do
// not run into what is already there.
void TF_FiltroGlobal::acrescenta(const QString& texto) { MemoWhere->SetText(MemoWhere->Text() + texto); }
