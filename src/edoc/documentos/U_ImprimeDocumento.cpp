/*
 * Lets the user pick a document model, builds one input control per model parameter at run time,
 * and previews or prints the model as a report or as word-processor documents. Leaving the code
 * field (edtDocumentoExit) looks the model up and rebuilds the controls; an output then goes
 * through executaSaida, which loads the model's row into Q_Reports and branches on its TIPO. Both
 * branches recreate the model's queries in consultas_ and copy the controls into their bind
 * parameters. Controls, buttons, labels and bind parameters are tied together by name alone. The
 * calls without the window take the same path, so the lookup must come before the parameters are
 * filled, and those before the output.
 */
#include "src/edoc/documentos/U_ImprimeDocumento.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/edoc/documentos/MesclaDocumento.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"

// The constructor does not set this pointer: whoever creates the dialog assigns it, and clears it
// after freeing the dialog.
TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kAviso = QStringLiteral(".:: Aviso ::.");

// The models of the user's document groups (the search and the lookup by code).
const QString kModelosDoUsuario = QStringLiteral(
    "SELECT /*PRG #7730*/ M.ID_MODELO_DOCUMENTO \"Código\", M.DESCRICAO \"Descrição\""
    "  FROM ORBEX.MODELO_DOCUMENTO M"
    "  JOIN ORBEX.GRUPO_DOCUMENTO_PASTA P ON P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA"
    "  JOIN ORBEX.GRUPO_DOCUMENTO G ON G.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO"
    " WHERE EXISTS (SELECT 1 FROM ORBEX.GRUPO_DOCUMENTO_USUARIO U"
    "                WHERE U.ID_GRUPO_DOCUMENTO = G.ID_GRUPO_DOCUMENTO"
    "                  AND U.USUARIO LIKE :USUARIO)");

// A null control gives false, which criarParametros relies on for a parameter type that gets no
// control.
bool ehLista(const ui::TControl* c) { return dynamic_cast<const ui::TMemo*>(c) != nullptr; }

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(QWidget* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_ImprimeDocumento")),
      qryParametros(db::Data_Base()),
      Q_Reports(db::Data_Base()),
      ppDS_Reports(&Q_Reports),
      consultas_(QStringLiteral("RBqry_"), documentos::ConsultasModelo::Vinculo::Independentes) {
    SetCaption(QStringLiteral("Impressão de Documentos"));
    // The height of 145 here and the 25 of gbParametros below are the sizes without parameters;
    // limparParametros goes back to the same two numbers, so they change together.
    SetBounds(0, 0, 500, 145);

    qryParametros.Name = QStringLiteral("qryParametros");
    // M.TIPO is renamed because P.* brings a TIPO of its own, the parameter's type, which
    // criarParametros reads. Internal parameters are filtered out and so get no control; ORDER BY
    // gives the rows of controls their order from top to bottom.
    qryParametros.SQL = {
        QStringLiteral("SELECT /*PRG #7730*/ M.TIPO TIPO_MODELO, P.*"),
        QStringLiteral("  FROM ORBEX.MODELO_DOCUMENTO_PARAMETRO P"),
        QStringLiteral("  JOIN ORBEX.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO"),
        QStringLiteral(" WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"),
        QStringLiteral("   AND NVL(P.PARAMETRO_INTERNO, 0) = 0"),
        QStringLiteral(" ORDER BY P.ORDEM")};
    Q_Reports.Name = QStringLiteral("Q_Reports");
    Q_Reports.SQL = {QStringLiteral("SELECT /*PRG #7730*/ * FROM ORBEX.MODELO_DOCUMENTO"),
                     QStringLiteral(" WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO")};

    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(8, 56, 60, 13);
    Label1->SetCaption(QStringLiteral("Documento"));
    edtDocumento = new ui::TEdit(this, QStringLiteral("edtDocumento"));
    edtDocumento->SetBounds(72, 52, 70, 21);
    btnDocumento = new ui::TSpeedButton(this, QStringLiteral("btnDocumento"));
    btnDocumento->SetBounds(144, 51, 23, 22);
    btnDocumento->SetFlat(true);
    btnDocumento->SetGlyph(forms::IconeGlifo(forms::Glifo::Pesquisa));
    btnDocumento->SetHint(QStringLiteral("Pesquisa Documento"));
    lblDocumento = new ui::TLabel(this, QStringLiteral("lblDocumento"));
    lblDocumento->SetBounds(172, 56, 310, 13);
    lblDocumento->SetFontColor(ui::clNavy);
    lblDocumento->SetFontStyle(ui::fsBold);
    lblDocumento->SetCaption(QStringLiteral("<Nenhum>"));
    gbParametros = new ui::TGroupBox(this, QStringLiteral("gbParametros"));
    gbParametros->SetCaption(QStringLiteral("Parâmetros"));
    gbParametros->SetAlign(ui::alBottom);
    gbParametros->SetHeight(25);
    gbParametros->SetFontStyle(ui::fsBold);

    btnDocumento->OnClick = [this](ui::TObject* s) { btnDocumentoClick(s); };
    edtDocumento->OnEnter = [this](ui::TObject* s) { edtDocumentoEnter(s); };
    edtDocumento->OnChange = [this](ui::TObject* s) { edtDocumentoChange(s); };
    edtDocumento->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edtDocumentoKeyDown(s, k, sh); };
    edtDocumento->OnExit = [this](ui::TObject* s) { edtDocumentoExit(s); };
    gbParametros->OnEnter = [this](ui::TObject* s) { gbParametrosEnter(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() = default;

void TF_ImprimeDocumento::FormCreate(ui::TObject* Sender) {
    TF_Print_Form5::FormCreate(Sender);
    // The session's private folder stands for the workstation's temporary folder:
    // templates and merged documents carry the plant's data.
    DiretorioTemp = PastaArquivosPrivados();
}

// Closing drops the queries made for the model and the list of merged documents; the document
// files themselves are not deleted here.
void TF_ImprimeDocumento::FormClose(ui::TObject*, ui::TCloseAction&) {
    liberarConsultasModelo(codigoDocumento());
    finalizarAplicativos();
}

// The code as a whole number, or 0 for empty or other text: " 12 " gives 12, "12a" gives 0.
double TF_ImprimeDocumento::codigoDocumento() const {
    bool ok = false;
    const int codigo = edtDocumento->Text().trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

// Finds any direct child of the group by name, ignoring case, since a bind parameter may be
// spelled differently from NOME. A parameter X can own up to four children: lblX, X, psqX and
// lblPsqX. Returns nullptr when there is none, and the callers depend on that to skip names
// without a control.
ui::TControl* TF_ImprimeDocumento::controleParametro(const QString& nome) const {
    for (int i = 0; i < gbParametros->ControlCount(); ++i) {
        ui::TControl* c = gbParametros->Controls(i);
        if (c->Name().compare(nome, Qt::CaseInsensitive) == 0) return c;
    }
    return nullptr;
}

// ---- Choosing a model ----

void TF_ImprimeDocumento::btnDocumentoClick(ui::TObject*) {
    edtDocumento->SetFocus();
    const QVariant codigo =
        F_PesquisaGlobal5->Open(kModelosDoUsuario, 1, 1, 2, pgWordSearch, {},
                                {{QStringLiteral("USUARIO"), UsuarioBanco().trimmed()}});
    if (codigo.isNull() || !codigo.isValid()) return;
    edtDocumento->SetText(codigo.toString());
    // Setting the text does not leave the field, so the lookup is run by hand to validate the code
    // and build its parameters at once.
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoEnter(ui::TObject*) { NovoDocumento.clear(); }

void TF_ImprimeDocumento::edtDocumentoChange(ui::TObject*) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    // Tab and Enter run the lookup straight away. When the field then loses the focus,
    // edtDocumentoExit finds the text unchanged and returns, so the work is not done twice.
    if (Key == ui::VK_TAB || Key == ui::VK_RETURN || Key == Qt::Key_Enter) edtDocumentoExit(Sender);
}

void TF_ImprimeDocumento::edtDocumentoExit(ui::TObject*) {
    NovoDocumento = edtDocumento->Text();
    // Controls are rebuilt only for a changed code; with the same code, the values already typed
    // into the parameters survive leaving the field again.
    if (NovoDocumento == AntigoDocumento) return;
    bool ok = false;
    const int antigo = AntigoDocumento.trimmed().toInt(&ok);
    // The components still belong to the previous model, so its code is passed, not the one just
    // typed.
    liberarConsultasModelo(ok ? antigo : 0);
    finalizarAplicativos();
    // Remembered before the code is checked: after a code that is not found, leaving the field
    // without changing it does not show the same warning again.
    AntigoDocumento = NovoDocumento;
    limparParametros();
    if (NovoDocumento.trimmed().isEmpty()) return;
    db::Query q(db::Data_Base());
    // The search's own statement is wrapped as a subquery, so the lookup keeps the same limit to
    // the user's document groups and can filter on the alias "Código". A model outside those
    // groups is reported as not found, just like one that does not exist.
    q.SQL = {QStringLiteral("SELECT * FROM (") + kModelosDoUsuario + QStringLiteral(") X"),
             QStringLiteral(" WHERE X.\"Código\" = :CODIGO")};
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    bool numero = false;
    const double codigo = NovoDocumento.trimmed().toDouble(&numero);
    if (!numero) {
        lblDocumento->SetCaption(QStringLiteral("<Nenhum>"));
        ui::MessageDlg(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."), ui::MsgDlgType::Warning,
                       ui::mbOK);
        db::Abort();
    }
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(codigo);
    q.Open();
    if (q.IsEmpty()) {
        lblDocumento->SetCaption(QStringLiteral("<Nenhum>"));
        ui::MessageDlg(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."), ui::MsgDlgType::Warning,
                       ui::mbOK);
        // The abort also ends semTela, which calls this method before filling parameters or
        // producing output: a call without the window prints nothing when the lookup fails.
        db::Abort();
    }
    lblDocumento->SetCaption(q.Fields(1).AsString());
    criarParametros(codigo);
}

// Deletes the controls from the last to the first; the loop relies on each deletion taking the
// control off the group's list. Then the group and the window return to their heights without
// parameters.
void TF_ImprimeDocumento::limparParametros() {
    while (gbParametros->ControlCount() > 0) delete gbParametros->Controls(gbParametros->ControlCount() - 1)->Widget();
    gbParametros->SetHeight(25);
    SetHeight(145);
}

// The group grows every time, the window only while 70 pixels of the screen stay free. On a screen
// 768 high the limit is 698: starting at 145, the window takes 22 rows of 25 and stops at 695,
// since the next row would need 720.
void TF_ImprimeDocumento::cresce(int pixels) {
    gbParametros->SetHeight(gbParametros->Height() + pixels);
    const QScreen* tela = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const int alturaTela = tela != nullptr ? tela->geometry().height() : 768;
    if (alturaTela - 70 >= Height() + pixels) SetHeight(Height() + pixels);
}

// Builds one row per parameter: label, input control, and for a searchable parameter a button
// with, outside lists, a description label. The previous controls must be gone already
// (edtDocumentoExit calls limparParametros first), because controleParametro returns the first
// control of a name. A model without visible parameters leaves the group empty.
void TF_ImprimeDocumento::criarParametros(double idModelo) {
    // 1.
    qryParametros.Close();
    qryParametros.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsFloat(idModelo);
    qryParametros.Open();
    if (qryParametros.IsEmpty()) return;
    // 2.
    int topo = 0;
    for (qryParametros.First(); !qryParametros.Eof(); qryParametros.Next()) {
        const QString nome = qryParametros.FieldByName(QStringLiteral("NOME")).AsString();
        const QString tipo = qryParametros.FieldByName(QStringLiteral("TIPO")).AsString().toUpper();
        // TAMANHO is used as the control's width in pixels, not as a number of characters.
        const int tamanho = static_cast<int>(qryParametros.FieldByName(QStringLiteral("TAMANHO")).AsFloat());
        // ORDEM becomes the Tag of the row's controls. For a list, that Tag is also the number of
        // its IN-clause list (see gravaListasClausulaIn), so two list parameters of one model need
        // different values: with the same one, the second would clear the items of the first.
        const int ordem = static_cast<int>(qryParametros.FieldByName(QStringLiteral("ORDEM")).AsFloat());
        const bool pesquisa = qryParametros.FieldByName(QStringLiteral("PESQUISA_DESCRICAO")).AsFloat() == 1;
        // 2.1, 2.2.
        cresce(25);
        topo += 25;
        auto* rotulo = new ui::TLabel(gbParametros, QStringLiteral("lbl") + nome);
        rotulo->SetAutoSize(false);
        rotulo->SetAlignment(ui::taRightJustify);
        rotulo->SetFontStyle({});
        rotulo->SetBounds(2, topo + 3, 100, 13);
        rotulo->SetCaption(qryParametros.FieldByName(QStringLiteral("LABEL")).AsString());
        rotulo->Tag = ordem;
        // 2.3.
        ui::TEdit* edit = nullptr;
        // Stays nullptr for a type not handled below; the row then has its label, and a search
        // button if asked for, but nothing to type in.
        ui::TControl* controle = nullptr;
        int topoBotao = topo;
        if (tipo == u"CARACTER" || tipo == u"NUMÉRICO") {
            edit = new ui::TEdit(gbParametros, nome);
            edit->SetFontStyle({});
            edit->SetBounds(104, topo, tamanho, 21);
            edit->SetText(qryParametros.FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString());
            controle = edit;
        } else if (tipo == u"DATA") {
            auto* data = new ui::TDateEdit(gbParametros, nome);
            data->SetFontStyle({});
            data->SetBounds(104, topo, tamanho, 21);
            data->SetDateKind(ui::dtkDate);
            // A date starts at today; VALOR_DEFAULT is read for text and number parameters only.
            data->SetDate(QDate::currentDate());
            controle = data;
        } else if (tipo == u"LISTA DE VALORES") {
            auto* lista = new ui::TMemo(gbParametros, nome);
            lista->SetFontStyle({});
            lista->SetBounds(104, topo, tamanho, 50);
            lista->SetScrollBars(ui::ssVertical);
            lista->SetHint(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
            lista->SetShowHint(true);
            lista->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { teclaLista(s, k, sh); };
            controle = lista;
            cresce(28);
            // A list is 50 high and takes two rows. With its label's row at 25 it covers 25 to 75,
            // the search button sits beside its lower half at 50, and the next parameter starts at
            // 75.
            topo += 25;
            topoBotao = topo;
        }
        if (controle != nullptr) controle->Tag = ordem;
        // 2.4.
        if (pesquisa) {
            // The click handlers recover the parameter's name by cutting the first three
            // characters, so this prefix must stay three characters long.
            auto* botao = new ui::TSpeedButton(gbParametros, QStringLiteral("psq") + nome);
            botao->SetFlat(true);
            botao->SetGlyph(forms::IconeGlifo(forms::Glifo::Pesquisa));
            // The button stands 2 pixels after the control, for example at 186 for a width of 80,
            // or at 106 when the row has no control.
            botao->SetBounds(104 + (controle != nullptr ? tamanho : 0) + 2, topoBotao, 23, 22);
            botao->Tag = ordem;
            if (ehLista(controle)) {
                botao->OnClick = [this](ui::TObject* s) { pesquisarLista(s); };
            } else {
                botao->OnClick = [this](ui::TObject* s) { pesquisarDescricao(s); };
                auto* descricao = new ui::TLabel(gbParametros, QStringLiteral("lblPsq") + nome);
                descricao->SetAutoSize(true);
                descricao->SetFontColor(ui::clNavy);
                descricao->SetFontStyle(ui::fsBold);
                descricao->SetBounds(botao->Left() + 25, topo + 3, 0, 13);
                descricao->SetCaption({});
                descricao->Tag = ordem;
                // edit is set for text and number parameters only. A date can have a search
                // button, but F3 and the refresh of the description are not connected to it.
                if (edit != nullptr) {
                    edit->OnExit = [this](ui::TObject* s) { exibirDescricao(s); };
                    edit->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { teclaParametro(s, k, sh); };
                }
            }
        }
    }
}

void TF_ImprimeDocumento::gbParametrosEnter(ui::TObject*) {
    // Acts only when the group itself holds the focus, and passes it on; with one of the inputs
    // already active the focus stays where the user put it.
    if (ActiveControl() == gbParametros) SelectNext(true);
}

// ---- Searches of a parameter ----

void TF_ImprimeDocumento::teclaParametro(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    auto* controle = dynamic_cast<ui::TControl*>(Sender);
    if (controle == nullptr) return;
    // F3 stands for a click on the parameter's search button. A list without a search also gets
    // here through teclaLista; no button is found and the key does nothing.
    if (auto* botao = dynamic_cast<ui::TSpeedButton*>(controleParametro(QStringLiteral("psq") + controle->Name())))
        botao->Click();
}

void TF_ImprimeDocumento::teclaLista(ui::TObject* Sender, int& Key, ui::TShiftState Shift) { teclaParametro(Sender, Key, Shift); }

void TF_ImprimeDocumento::pesquisarDescricao(ui::TObject* Sender) {
    auto* botao = dynamic_cast<ui::TControl*>(Sender);
    const QString nome = botao->Name().mid(3);
    const QString comando = buscarComandoPesquisa(static_cast<int>(codigoDocumento()), nome);
    QVariant valor;
    {
        // The inner block ends this transaction as soon as the search returns. exibirDescricao
        // below opens its own, and one started inside another is refused with EReportError.
        documentos::TransacaoSomenteLeitura somenteLeitura;
        valor = F_PesquisaGlobal5->Open(comando, 1, 1, 2, pgWordSearch);
    }
    ui::TControl* controle = controleParametro(nome);
    if (valor.isValid() && !valor.isNull()) {
        // A date edit is ruled out explicitly, so the text found by the search is written into
        // plain edits only.
        if (auto* edit = dynamic_cast<ui::TEdit*>(controle); edit != nullptr && dynamic_cast<ui::TDateEdit*>(edit) == nullptr) {
            edit->SetText(valor.toString());
            exibirDescricao(edit);
        }
    }
    // The focus returns to the parameter also when the search was cancelled.
    if (controle != nullptr) controle->SetFocus();
}

void TF_ImprimeDocumento::pesquisarLista(ui::TObject* Sender) {
    auto* botao = dynamic_cast<ui::TControl*>(Sender);
    const QString nome = botao->Name().mid(3);
    const QString comando = buscarComandoPesquisa(static_cast<int>(codigoDocumento()), nome);
    // The values of the other parameters reach the search bound, never written into
    // its text: a quote typed in a parameter stays a quote.
    std::vector<std::pair<QString, QVariant>> valores;
    // Every input of the group is offered to the search under its own name, the list being filled
    // included. A list takes part with its first line only, or an empty text if it has none; its
    // full contents reach the statement through the IN-clause lists refilled just below.
    for (int i = 0; i < gbParametros->ControlCount(); ++i) {
        ui::TControl* c = gbParametros->Controls(i);
        // The date edit is tested before the plain edit, so that its value is passed as a date and
        // not as text.
        if (auto* data = dynamic_cast<ui::TDateEdit*>(c))
            valores.emplace_back(c->Name(), data->Date());
        else if (auto* edit = dynamic_cast<ui::TEdit*>(c))
            valores.emplace_back(c->Name(), edit->Text());
        else if (auto* lista = dynamic_cast<ui::TMemo*>(c))
            valores.emplace_back(c->Name(), lista->Lines().value(0));
    }
    gravaListasClausulaIn();
    QVariant valor;
    {
        documentos::TransacaoSomenteLeitura somenteLeitura;
        valor = F_PesquisaGlobal5->Open(comando, 1, 2, 3, pgWordSearch, {}, valores);
    }
    auto* lista = dynamic_cast<ui::TMemo*>(controleParametro(nome));
    if (lista == nullptr) return;
    // The value is added as a new line, so repeated searches build the list up; a value already
    // there is added again.
    if (valor.isValid() && !valor.isNull()) lista->AddLine(valor.toString());
    lista->SetFocus();
}

// Shows the second column of the parameter's search for the value typed in. The label goes blank
// for an empty value, a parameter without a search command, a value not found, or a search with a
// single column.
void TF_ImprimeDocumento::exibirDescricao(ui::TObject* Sender) {
    auto* edit = dynamic_cast<ui::TEdit*>(Sender);
    if (edit == nullptr) return;
    auto* descricao = dynamic_cast<ui::TLabel*>(controleParametro(QStringLiteral("lblPsq") + edit->Name()));
    if (descricao == nullptr) return;
    if (edit->Text().isEmpty()) {
        descricao->SetCaption({});
        return;
    }
    const QString comando = buscarComandoPesquisa(static_cast<int>(codigoDocumento()), edit->Name());
    if (comando.trimmed().isEmpty()) {
        descricao->SetCaption({});
        return;
    }
    // Declared before the two queries, so it is destroyed after them and covers both statements of
    // the stored search.
    documentos::TransacaoSomenteLeitura somenteLeitura;
    db::Query colunas(db::Data_Base());
    // WHERE 1 = 0 returns no rows: this run only learns the name of the first column, which
    // differs from model to model and is needed for the filter below.
    colunas.SQL = {QStringLiteral("SELECT * FROM ("), comando, QStringLiteral(") X WHERE 1 = 0")};
    colunas.Open();
    const QString primeira = colunas.Fields(0).FieldName();
    db::Query q(db::Data_Base());
    // A column name cannot be bound, so it goes into the text through IdentificadorSql, while the
    // value typed stays a parameter. The comparison is made on text: for a numeric column holding
    // 7, "7" is found and "07" is not.
    q.SQL = {QStringLiteral("SELECT * FROM ("), comando, QStringLiteral(") X"),
             QStringLiteral(" WHERE CAST(X.") + forms::IdentificadorSql(primeira) + QStringLiteral(" AS VARCHAR) = :VALOR")};
    q.ParamByName(QStringLiteral("VALOR")).SetAsString(edit->Text());
    q.Open();
    descricao->SetCaption(!q.IsEmpty() && q.FieldCount() > 1 ? q.Fields(1).AsString() : QString());
}

// The SQL of the search linked to a parameter of the model, matched by name without regard to
// case; empty when the parameter has no linked query.
QString TF_ImprimeDocumento::buscarComandoPesquisa(int idModelo, const QString& nomeParametro) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT Q.COMANDO_SQL FROM ORBEX.MODELO_DOCUMENTO_QUERY Q"),
             QStringLiteral("  JOIN ORBEX.MODELO_DOCUMENTO_PARAMETRO P"),
             QStringLiteral("    ON P.ID_MODELO_DOCUMENTO_QUERY = Q.ID_MODELO_DOCUMENTO_QUERY"),
             QStringLiteral(" WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"),
             QStringLiteral("   AND UPPER(P.NOME) = UPPER(:NOME)")};
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsInteger(idModelo);
    q.ParamByName(QStringLiteral("NOME")).SetAsString(nomeParametro);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// ---- The model's datasets ----

void TF_ImprimeDocumento::criarConsultasModelo(const QString& tipo, double idModelo) {
    // The true asks for typed bind parameters; atribuirParametrosConsultas reads those types to
    // choose how a date is passed.
    consultas_.criarConsultasModelo(tipo, idModelo, true);
}

void TF_ImprimeDocumento::liberarConsultasModelo(double idModelo) { consultas_.liberarConsultasModelo(idModelo); }

void TF_ImprimeDocumento::gravaListasClausulaIn() {
    for (int i = 0; i < gbParametros->ControlCount(); ++i) {
        auto* lista = dynamic_cast<ui::TMemo*>(gbParametros->Controls(i));
        if (lista == nullptr) continue;
        LimpaClausulaIn(lista->Tag);
        for (const QString& linha : lista->Lines()) InsereClausulaIn(lista->Tag, linha);
    }
}

void TF_ImprimeDocumento::atribuirParametrosConsultas(const QString&, double) {
    // 1., 2.
    for (documentos::ConsultaModelo& c : consultas_.consultas()) {
        // AbreConsultasSomenteLeitura opens closed queries, so one left open would keep the rows
        // of the old values.
        c.query->Close();
        db::Params& params = c.query->GetParams();
        for (int i = 0; i < params.Count(); ++i) {
            db::Param& p = params.Items(i);
            ui::TControl* controle = controleParametro(p.Name());
            // A bind parameter without an input, such as an internal one, keeps what it has.
            // Labels and buttons live in the same group and are passed over by their prefixes.
            if (controle == nullptr || controle->Name().startsWith(u"lbl") || controle->Name().startsWith(u"psq")) continue;
            const db::FieldType tipo = p.DataType;
            // A date goes in as the start of its day when the parameter is typed as date and time;
            // for another type the date edit falls to the next branch and its text is used.
            if (auto* data = dynamic_cast<ui::TDateEdit*>(controle); data != nullptr && tipo == db::FieldType::DateTime)
                p.SetAsDateTime(data->Date().startOfDay());
            else if (auto* edit = dynamic_cast<ui::TEdit*>(controle))
                p.SetAsString(edit->Text());
            else if (auto* lista = dynamic_cast<ui::TMemo*>(controle))
                p.SetAsString(lista->Text());
            // The type taken from the model is put back, so that assigning a text does not leave
            // the parameter typed as one.
            if (tipo != db::FieldType::Unknown) p.DataType = tipo;
        }
    }
    // 3.
    gravaListasClausulaIn();
}

void TF_ImprimeDocumento::criarRelatorio() { CurrentReport = std::make_unique<report::ReportLayout>(); }

// Needs Q_Reports on the model's row, as executaSaida leaves it. The queries must exist before
// LigaPipelines can bind them to the layout, and they are opened last: a template refused by
// LayoutDoModelo raises its error before any of the model's data is read.
void TF_ImprimeDocumento::preparaRelatorio(double idModelo) {
    // 1.
    liberarConsultasModelo(idModelo);
    criarRelatorio();
    criarConsultasModelo(QStringLiteral("R"), idModelo);
    // 2.
    *CurrentReport = documentos::LayoutDoModelo(Q_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes(),
                                                Q_Reports.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    documentos::LigaPipelines(*CurrentReport, consultas_);
    // 3.
    atribuirParametrosConsultas(QStringLiteral("R"), idModelo);
    std::vector<db::Query*> abrir;
    for (documentos::ConsultaModelo& c : consultas_.consultas()) abrir.push_back(c.query.get());
    documentos::AbreConsultasSomenteLeitura(abrir);
}

void TF_ImprimeDocumento::visualizarRelatorio(double idModelo) {
    preparaRelatorio(idModelo);
    // 4.
    Preview(this, *CurrentReport);
}

void TF_ImprimeDocumento::imprimirRelatorio(double idModelo) {
    preparaRelatorio(idModelo);
    // The data has already been read when the print dialog appears, so a model that fails never
    // asks for a printer; cancelling prints nothing.
    if (!PrintDialog1.Execute(this)) return;
    report::printReport(report::prepareReport(*CurrentReport), PrintDialog1.Printer());
}

// ---- Word-processor output ----

void TF_ImprimeDocumento::finalizarAplicativos() { DocOpenOffice.clear(); }

// Merges the model into documents and leaves their names in DocOpenOffice. A failure is shown to
// the user and returned as false, while an abort goes on to the caller without a message. True
// does not promise a document: the list can still be empty, which imprimirDocumento checks.
bool TF_ImprimeDocumento::gerarDocumentoOpenOffice(ui::TObject*, double idModelo) {
    finalizarAplicativos();
    try {
        liberarConsultasModelo(idModelo);
        criarConsultasModelo(QStringLiteral("D"), idModelo);
        atribuirParametrosConsultas(QStringLiteral("D"), idModelo);
        const QString modelo =
            documentos::GravaModeloDocumento(Q_Reports.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(),
                                             Q_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes());
        // The queries arrive here closed, with their parameters set. The names of the main queries
        // go along to drive the merge.
        DocOpenOffice = documentos::MesclaDocumentos(modelo, consultas_, documentos::NomesConsultasPrincipais(idModelo));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        documentos::AvisaFalhaModelo(erro);
        return false;
    }
    return true;
}

bool TF_ImprimeDocumento::temSoftware() { return documentos::TemSoftware(documentos::verificarSoftware()); }

void TF_ImprimeDocumento::visualizarDocumento(ui::TObject* Sender, double idModelo) {
    if (!temSoftware()) return;
    if (gerarDocumentoOpenOffice(Sender, idModelo))
        for (const QString& documento : DocOpenOffice) AbreArquivo(documento);
    ui::MessageBox(QStringLiteral("Processo Concluído!"), kAviso, ui::MB_OK | ui::MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::imprimirDocumento(ui::TObject* Sender, double idModelo) {
    if (!temSoftware()) return;
    // 1., 2.
    if (!gerarDocumentoOpenOffice(Sender, idModelo) || DocOpenOffice.isEmpty() || !PrintDialog1.Execute(this)) {
        finalizarAplicativos();
        return;
    }
    // 3., 4.
    const QString impressora = PrintDialog1.Printer().printerName();
    // At least one copy is requested, even if the printer reports 0.
    const int copias = std::max(1, PrintDialog1.Printer().copyCount());
    if (!documentos::ImprimeDocumentos(DocOpenOffice, impressora, copias)) {
        finalizarAplicativos();
        return;
    }
    // 5.
    ui::MessageBox(QStringLiteral("Processo Concluído!"), kAviso, ui::MB_OK | ui::MB_ICONINFORMATION);
    finalizarAplicativos();
}

// ---- Output ----

void TF_ImprimeDocumento::B_ImprimeClick(ui::TObject* Sender) { B_VisualizaClick(Sender); }

// Both buttons end here, and the sender tells print from preview: anything other than B_Imprime
// previews.
void TF_ImprimeDocumento::B_VisualizaClick(ui::TObject* Sender) { executaSaida(Sender == B_Imprime, Sender); }

void TF_ImprimeDocumento::executaSaida(bool imprime, ui::TObject* Sender) {
    // 1.
    if (edtDocumento->Text().trimmed().isEmpty()) {
        ui::MessageBox(QStringLiteral("Informe um modelo antes !!!"), kAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    const double idModelo = codigoDocumento();
    // 2. Nothing runs on a model that cannot be read.
    QString tipo;
    try {
        Q_Reports.Close();
        Q_Reports.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsFloat(idModelo);
        Q_Reports.Open();
        // Thrown only to reach the handler below, so a missing model and an unreadable one give
        // the same message. A lost connection is passed on instead of being reported as a problem
        // of the model.
        if (Q_Reports.IsEmpty()) throw report::EReportError(QStringLiteral("modelo não encontrado"));
        tipo = Q_Reports.FieldByName(QStringLiteral("TIPO")).AsString();
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageBox(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), kAdvertencia,
                       ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    // 3., 4.
    const documentos::LiberaConsultasAoSair libera(consultas_, idModelo);
    // Only the exact text "R" selects the report; every other TIPO is treated as a word-processor
    // document.
    if (tipo == u"R")
        imprime ? imprimirRelatorio(idModelo) : visualizarRelatorio(idModelo);
    else
        imprime ? imprimirDocumento(Sender, idModelo) : visualizarDocumento(Sender, idModelo);
}

// ---- Without the window ----

void TF_ImprimeDocumento::preencheParametros(const db::Params& Params) {
    for (int i = 0; i < Params.Count(); ++i) {
        const db::Param& p = Params.Items(i);
        // A supplied name without a control gives nullptr, fails the three casts and is ignored.
        // Controls not named in Params keep their default, or today for a date. In a list, the
        // text "101\r\n102" becomes two items.
        ui::TControl* controle = controleParametro(p.Name());
        if (auto* data = dynamic_cast<ui::TDateEdit*>(controle))
            data->SetDate(p.AsDateTime().date());
        else if (auto* edit = dynamic_cast<ui::TEdit*>(controle))
            edit->SetText(p.AsString());
        else if (auto* lista = dynamic_cast<ui::TMemo*>(controle))
            lista->SetText(p.AsString());
    }
}

void TF_ImprimeDocumento::semTela(bool imprime, double ID, const db::Params& Params, ui::TObject* Sender) {
    // 1.
    edtDocumento->SetText(QString::number(ID, 'f', 0));
    // Called directly because the field never has the focus here; it creates the controls that
    // preencheParametros fills next.
    edtDocumentoExit(edtDocumento);
    // 2.
    preencheParametros(Params);
    // 3.
    executaSaida(imprime, Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const db::Params& Params, ui::TObject* Sender) {
    semTela(false, ID, Params, Sender);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const db::Params& Params, ui::TObject* Sender) {
    // The true alone selects printing. Sender is merely handed on, so a caller passing B_Visualiza
    // still prints.
    semTela(true, ID, Params, Sender);
}
