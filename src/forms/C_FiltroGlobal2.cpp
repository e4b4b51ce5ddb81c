/*
 * Lets the user build a condition from rows of connector, field, operator and values, and reopens
 * a query with it. The rows are kept in the in-memory dataset Q_Criterio, which the grid controls
 * edit. After OK, Filtro replaces the marked WHERE part of the statement, binds each value as a
 * parameter and has TestaCriterio try the result on QryTeste. The caller's query is changed only
 * after that trial succeeds, and OK becomes true once it has been reopened. ParametersValues
 * carries the values between these steps and is emptied when Filtro ends.
 */
#include "src/forms/C_FiltroGlobal2.h"

#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/PesquisaDialogos.h"
#include "src/forms/PesquisaSql.h"

namespace {

const QString kFiltro2Prefixo = QStringLiteral("FILTRO_");

// SQL of each operator of the criteria rows.
std::optional<QString> filtro2Operador(const QString& operador) {
    if (operador == u"ENTRE") return QStringLiteral("BETWEEN");
    // The three share one SQL operator; they differ in where Filtro puts the % in the pattern.
    if (operador == u"INICIADO" || operador == u"FINALIZADO" || operador == u"CONTENDO") return QStringLiteral("LIKE");
    if (operador == u"IGUAL") return QStringLiteral("=");
    if (operador == u"MAIOR") return QStringLiteral(">");
    if (operador == u"MAIOR IGUAL") return QStringLiteral(">=");
    if (operador == u"MENOR") return QStringLiteral("<");
    if (operador == u"MENOR IGUAL") return QStringLiteral("<=");
    if (operador == u"DIFERENTE") return QStringLiteral("<>");
    if (operador == u"NULO") return QStringLiteral("IS NULL");
    if (operador == u"DENTRO") return QStringLiteral("IN");
    // An empty or unlisted operator makes Filtro refuse the row. A new operator needs an entry
    // here and in DBComboBox2, plus a branch in Filtro if it takes anything but one typed value.
    return std::nullopt;
}

// Ends by exception, so code after a call can rely on the check having passed.
[[noreturn]] void filtro2Recusa(const QString& detalhe) {
    ui::MessageDlg(QStringLiteral("Erro no Critério de Seleção!\r") + detalhe, ui::MsgDlgType::Error, ui::mbOK);
    db::Abort();
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_FiltroGlobal2")), QryTeste(db::Data_Base()) {
    SetCaption(QStringLiteral("Filtro"));
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsSingle);
    SetClientSize(608, 330);

    // The criteria rows live in memory only; the browse list copies them in and out.
    Q_Criterio.Name = QStringLiteral("Q_Criterio");
    Q_Criterio.AddFieldDef(QStringLiteral("CONECTOR"), db::FieldType::String, 2);
    Q_Criterio.AddFieldDef(QStringLiteral("CAMPO"), db::FieldType::String, 30);
    Q_Criterio.AddFieldDef(QStringLiteral("OPERADOR"), db::FieldType::String, 15);
    // A DENTRO list has to fit in these 40 characters as a whole, commas included.
    Q_Criterio.AddFieldDef(QStringLiteral("VALOR1"), db::FieldType::String, 40);
    Q_Criterio.AddFieldDef(QStringLiteral("VALOR2"), db::FieldType::String, 40);
    Q_Criterio.AfterInsert = [this](db::DataSet&) { Q_CriterioAfterInsert(); };
    // Builds the dataset from the definitions above, so they must all be added first.
    Q_Criterio.CreateDataSet();
    DS_Criterio.SetDataSet(&Q_Criterio);
    QryTeste.Name = QStringLiteral("QryTeste");

    const forms::BarraDialogo barra = forms::CriaBarraDialogo(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), 0);
    B_Cancela = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), 70);

    Panel2 = new ui::TPanel(this, QStringLiteral("Panel2"));
    Panel2->SetAlign(ui::alTop);
    Panel2->SetHeight(46);
    Panel2->SetCaption({});
    Label1 = new ui::TLabel(Panel2, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Critério de Seleção"));
    Label1->SetFontStyle(ui::fsBold);
    Label1->SetBounds(8, 4, 140, 13);
    Label2 = new ui::TLabel(Panel2, QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral("Campo"));
    Label2->SetBounds(62, 28, 60, 13);
    Label3 = new ui::TLabel(Panel2, QStringLiteral("Label3"));
    Label3->SetCaption(QStringLiteral("Operador"));
    Label3->SetBounds(216, 28, 60, 13);
    Label4 = new ui::TLabel(Panel2, QStringLiteral("Label4"));
    Label4->SetCaption(QStringLiteral("Valor"));
    Label4->SetBounds(330, 28, 60, 13);
    DBNavigator1 = new forms::TDBNavigator(Panel2, QStringLiteral("DBNavigator1"));
    DBNavigator1->SetBounds(546, 4, 50, 25);
    DBNavigator1->SetDataSource(&DS_Criterio);
    // Rows are deleted without a question; they exist only in memory, so no stored data is
    // affected.
    DBNavigator1->ConfirmDelete = false;

    DBCtrlGrid1 = new forms::TDBCtrlGrid(this, QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->SetAlign(ui::alClient);
    DBCtrlGrid1->SetRowCount(8);
    DBCtrlGrid1->SetDataSource(&DS_Criterio);
    // The controls go on the grid's panel, which stands for each row in turn. Their handlers
    // therefore act on the current record of Q_Criterio.
    ui::TPanel* linha = DBCtrlGrid1->Panel();
    DBComboBox3 = new ui::TDBComboBox(linha, QStringLiteral("DBComboBox3"));
    DBComboBox3->SetStyle(ui::csDropDownList);
    // Filtro compares the stored connector with exactly these two strings.
    DBComboBox3->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox3->SetBounds(4, 3, 50, 21);
    DBComboBox3->SetDataSource(&DS_Criterio);
    DBComboBox3->SetDataField(QStringLiteral("CONECTOR"));
    DBComboBox1 = new ui::TDBComboBox(linha, QStringLiteral("DBComboBox1"));
    DBComboBox1->SetStyle(ui::csDropDownList);
    DBComboBox1->SetBounds(58, 3, 150, 21);
    DBComboBox1->SetDataSource(&DS_Criterio);
    DBComboBox1->SetDataField(QStringLiteral("CAMPO"));
    DBComboBox2 = new ui::TDBComboBox(linha, QStringLiteral("DBComboBox2"));
    DBComboBox2->SetStyle(ui::csDropDownList);
    DBComboBox2->SetSorted(true);
    // These texts are stored in OPERADOR and must match the names in filtro2Operador letter for
    // letter.
    DBComboBox2->SetItems({QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),
                           QStringLiteral("ENTRE"), QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
                           QStringLiteral("INICIADO"), QStringLiteral("MAIOR"), QStringLiteral("MAIOR IGUAL"),
                           QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")});
    DBComboBox2->SetBounds(212, 3, 110, 21);
    DBComboBox2->SetDataSource(&DS_Criterio);
    DBComboBox2->SetDataField(QStringLiteral("OPERADOR"));
    DBEdit1 = new ui::TDBEdit(linha, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(326, 3, 132, 21);
    DBEdit1->SetDataSource(&DS_Criterio);
    DBEdit1->SetDataField(QStringLiteral("VALOR1"));
    DBEdit2 = new ui::TDBEdit(linha, QStringLiteral("DBEdit2"));
    DBEdit2->SetBounds(462, 3, 132, 21);
    DBEdit2->SetDataSource(&DS_Criterio);
    DBEdit2->SetDataField(QStringLiteral("VALOR2"));

    B_OK->OnClick = [this](ui::TObject*) { B_OK1Click(); };
    B_Cancela->OnClick = [this](ui::TObject*) { B_Cancela1Click(); };
    DBEdit1->OnClick = [this](ui::TObject*) { DBEdit1Click(); };
    DBEdit2->OnClick = [this](ui::TObject*) { DBEdit2Click(); };
    DBEdit2->OnDblClick = [this](ui::TObject*) { DBEdit2Click(); };
    // Covers arriving by keyboard, where no click occurs.
    DBEdit2->OnEnter = [this](ui::TObject*) { DBEdit2Click(); };
    DBComboBox2->OnChange = [this](ui::TObject*) { DBComboBox2Change(); };
}

// Runs the dialog and applies its rows to MTable. Cancel, a refused row and a failed trial all end
// before MTable is touched. Refusals come after the dialog has closed and leave by exception,
// whereas a failed trial shows its message and returns with OK false.
void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    // The kept values belong to this run only, whatever way it ends.
    struct Limpa {
        std::vector<ValorParametro>& valores;
        ~Limpa() { valores.clear(); }
    } limpa{ParametersValues};

    QStringList campos;
    for (int i = 0; i < MTable.FieldCount(); ++i) campos << MTable.Fields(i).FieldName();
    DBComboBox1->SetItems(campos);
    // Gives an empty name when the query has no fields. It must be set before the dialog opens,
    // because new rows take their field from it.
    CampoDefault = campos.value(0);
    ParametersValues.clear();
    db::Params& proprios = MTable.GetParams();
    for (int i = 0; i < proprios.Count(); ++i) {
        const db::Param& p = proprios.Items(i);
        // Parameters without a value are left out, so they are not later bound as if they had one.
        if (p.Assigned()) ParametersValues.push_back({p.Name(), p.Value(), p.DataType});
    }
    // All editing is done on this copy; MTable keeps its own text until the trial has passed.
    QStringList trabalho = MTable.SQL;
    if (!Q_Criterio.Active()) Q_Criterio.Open();
    Q_Criterio.First();
    OK = false;

    if (ShowModal() != ui::mrOk) return;
    // The row still being typed when OK was pressed is stored first, so that the loop below reads
    // it.
    if (Q_Criterio.State() == db::DataSetState::Edit || Q_Criterio.State() == db::DataSetState::Insert)
        Q_Criterio.Post();

    const int w = forms::UltimaLinhaCom(trabalho, forms::MarcadorWhere);
    const int o = forms::UltimaLinhaCom(trabalho, forms::MarcadorOrderBy);
    QStringList cauda;
    if (o > 0) {
        cauda = trabalho.mid(o);
        trabalho = trabalho.mid(0, o);
    }
    if (w > 0 && w < trabalho.size()) trabalho = trabalho.mid(0, w);

    // New parameters take names that the rest of the statement does not use.
    QryTeste.Close();
    // Loaded here just to obtain the parameter names of what remains; the query is not opened.
    QryTeste.SQL = trabalho + cauda;
    QStringList usados;
    for (int i = 0; i < QryTeste.GetParams().Count(); ++i) usados << QryTeste.GetParams().Items(i).Name();

    std::vector<ValorParametro> criterios;
    auto novoParametro = [&](const QVariant& valor, db::FieldType tipo) {
        const QString nome = forms::NovoNomeParametro(kFiltro2Prefixo, usados);
        usados << nome;
        // New values wait in a separate list, so ParametersValues changes only when all rows have
        // been accepted.
        criterios.push_back({nome, valor, tipo});
        return u':' + nome;
    };
    const std::vector<forms::Coluna> colunas = forms::ColunasDe(MTable);
    int linhas = 0;
    Q_Criterio.First();
    while (!Q_Criterio.Eof()) {
        const QString conector = Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).AsString().trimmed();
        const QString nomeCampo = Q_Criterio.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
        const QString operador = Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed();
        const QString valor1 = Q_Criterio.FieldByName(QStringLiteral("VALOR1")).AsString().trimmed();
        const QString valor2 = Q_Criterio.FieldByName(QStringLiteral("VALOR2")).AsString().trimmed();

        // Only the list's own columns and the listed operators reach the statement.
        const auto coluna = forms::ProcuraColuna(colunas, nomeCampo);
        if (!coluna) filtro2Recusa(QStringLiteral("Campo desconhecido: %1").arg(nomeCampo));
        const auto sqlOperador = filtro2Operador(operador);
        if (!sqlOperador) filtro2Recusa(QStringLiteral("Operador desconhecido: %1").arg(operador));
        QString sqlConector;
        // The connector of the first row is ignored, since nothing precedes it. Rows "E A IGUAL 1"
        // and "OU B IGUAL 2" give A = first parameter, then OR B = second parameter.
        if (linhas > 0) {
            if (conector == u"E")
                sqlConector = QStringLiteral("AND");
            else if (conector == u"OU")
                sqlConector = QStringLiteral("OR");
            else
                filtro2Recusa(QStringLiteral("Conector desconhecido: %1").arg(conector));
        }

        // Converts one text by the type of the row's column and returns the placeholder for it. An
        // unreadable value does not return; dates get a message with the expected format.
        auto tipado = [&](const QString& texto) {
            const auto valor = forms::ValorDoTipo(coluna->tipo, texto);
            if (!valor) {
                if (forms::CampoDeData(coluna->tipo)) {
                    ui::MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), ui::MsgDlgType::Error,
                                   ui::mbOK);
                    db::Abort();
                }
                filtro2Recusa(QStringLiteral("Valor inválido para o campo %1: %2").arg(coluna->nome, texto));
            }
            return novoParametro(*valor, coluna->tipo);
        };
        QString expressao = forms::IdentificadorSql(*coluna);
        QString operando;
        if (operador == u"INICIADO" || operador == u"FINALIZADO" || operador == u"CONTENDO") {
            // A pattern compares text, whatever the column holds.
            expressao = forms::ExpressaoDaColuna(*coluna, forms::Caixa::Identico, true);
            // For AB, INICIADO gives AB%, FINALIZADO gives %AB and CONTENDO gives %AB%.
            const QString padrao = operador == u"INICIADO"     ? valor1 + u'%'
                                   : operador == u"FINALIZADO" ? u'%' + valor1
                                                               : u'%' + valor1 + u'%';
            operando = novoParametro(padrao, db::FieldType::String);
        } else if (operador == u"ENTRE") {
            // Values are bound by name, so it does not matter which of the two parameters is
            // created first.
            operando = tipado(valor1) + QStringLiteral(" AND ") + tipado(valor2);
        } else if (operador == u"DENTRO") {
            QStringList itens;
            // Each item becomes its own parameter: "10, 20,30" gives three placeholders in
            // parentheses. An empty piece between commas is converted like the others, not
            // skipped.
            for (const QString& item : valor1.split(u',')) itens << tipado(item.trimmed());
            operando = u'(' + itens.join(QStringLiteral(", ")) + u')';
        } else if (operador != u"NULO") {
            operando = tipado(valor1);
        }

        // Written with the first row only, so a run without rows leaves no WHERE. The marker lets
        // the next run find and replace this part, and TestaCriterio relies on the marker and
        // WHERE being two separate lines.
        if (linhas == 0) trabalho << forms::MarcadorWhere << QStringLiteral("WHERE ");
        QString linha = sqlConector + QStringLiteral("  ") + expressao + u' ' + *sqlOperador;
        if (!operando.isEmpty()) linha += u' ' + operando;
        trabalho << linha;
        ++linhas;
        Q_Criterio.Next();
    }
    // The new values must come last. A parameter left from the previous condition may have the
    // same name as a new one, and LigaParametros lets the later entry win.
    ParametersValues.insert(ParametersValues.end(), criterios.begin(), criterios.end());

    // The server's reason lets the user see which criterion to correct.
    QString motivo;
    if (!TestaCriterio(trabalho, linhas > 0, &motivo)) {
        ui::MessageDlg(QStringLiteral("Erro no Critério de Seleção!\r") + motivo, ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    MTable.Close();
    // Assigning the text comes before binding because LigaParametros looks for names in the
    // query's current statement. If Open throws, OK is still false.
    MTable.SQL = trabalho + cauda;
    LigaParametros(MTable);
    MTable.Open();
    OK = true;
}

// Tells whether the database accepts the statement, without reading rows. The lines passed in have
// no ORDER BY tail. The database's message goes to motivo when that is not null.
bool TF_FiltroGlobal2::TestaCriterio(const QStringList& linhas, bool temCriterios, QString* motivo) {
    QStringList teste = linhas;
    if (temCriterios) {
        // The rows' own ORs stay inside the parentheses, so the test can never return a row.
        const int where = forms::UltimaLinhaCom(teste, forms::MarcadorWhere);
        // Steps over the marker and the WHERE line: with the marker at 4, the parenthesis is
        // inserted at 6, ahead of the first criterion.
        teste.insert(where + 2, QStringLiteral("("));
        teste << QStringLiteral(") AND 1 = 0");
    } else {
        teste << QStringLiteral("WHERE 1 = 0");
    }
    bool abriu = false;
    try {
        QryTeste.Close();
        QryTeste.SQL = teste;
        LigaParametros(QryTeste);
        QryTeste.Open();
        abriu = QryTeste.Active();
    } catch (const db::EConnectionLost&) {
        QryTeste.Close();
        throw;
    } catch (const std::exception& erro) {
        if (motivo != nullptr) *motivo = ui::ExceptionMessage(erro);
        abriu = false;
    }
    QryTeste.Close();
    return abriu;
}

// Sets the kept values on the parameters the query has and skips the other names. The trial needs
// this, as a parameter used only in the ORDER BY tail does not occur in it.
void TF_FiltroGlobal2::LigaParametros(db::Query& consulta) const {
    db::Params& params = consulta.GetParams();
    for (const ValorParametro& valor : ParametersValues) {
        if (db::Param* p = params.FindParam(valor.nome)) {
            p->SetValue(valor.valor);
            p->DataType = valor.tipo;
        }
    }
}

// Just closes the dialog; the rows are checked in Filtro after ShowModal returns.
void TF_FiltroGlobal2::B_OK1Click() { SetModalResult(ui::mrOk); }

void TF_FiltroGlobal2::B_Cancela1Click() { SetModalResult(ui::mrCancel); }

// Gives a new row a valid connector and operator, so the user has to enter no more than the value.
// A field name that is already set is kept.
void TF_FiltroGlobal2::Q_CriterioAfterInsert() {
    Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    if (Q_Criterio.FieldByName(QStringLiteral("CAMPO")).IsNull())
        Q_Criterio.FieldByName(QStringLiteral("CAMPO")).SetAsString(CampoDefault);
}

// One edit control serves all rows, so its state is worked out again from the current row on each
// click. NULO has no value to type.
void TF_FiltroGlobal2::DBEdit1Click() {
    const bool nulo = Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString() == u"NULO";
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->SetCursor(nulo ? ui::crNo : ui::crIBeam);
}

// The second value is used by ENTRE alone; for other operators the control is read-only.
void TF_FiltroGlobal2::DBEdit2Click() {
    const bool entre = Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString() == u"ENTRE";
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->SetCursor(entre ? ui::crIBeam : ui::crNo);
}

// Removes values the newly picked operator does not use. Going from ENTRE with 1 and 10 to MAIOR
// keeps 1 and clears 10; NULO clears both.
void TF_FiltroGlobal2::DBComboBox2Change() {
    const QString operador = DBComboBox2->Text();
    if (Q_Criterio.State() == db::DataSetState::Inactive) return;
    // Fields can be written only in an editing state; a row already being edited or inserted is
    // left in its state.
    if (Q_Criterio.State() == db::DataSetState::Browse) Q_Criterio.Edit();
    if (operador == u"NULO") {
        Q_Criterio.FieldByName(QStringLiteral("VALOR1")).Clear();
        Q_Criterio.FieldByName(QStringLiteral("VALOR2")).Clear();
    } else if (operador != u"ENTRE") {
        Q_Criterio.FieldByName(QStringLiteral("VALOR2")).Clear();
    }
}
