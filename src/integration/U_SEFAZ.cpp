/*
 * Looks up a company's state tax registration through the manager's HTTP service and lets the user
 * settle which address to keep. ConsultaNovoCNPJ stores the document and opens the dialog; the
 * search button runs ConsultaCNPJ, which gets the reply from the cache or the network through
 * ConsultaCadastroManager and turns to EscolheCadastro when several registrations come back. A
 * registration that was found then has its CEP looked up in F_CEP, so the user can choose between
 * two addresses. XMLCadastro carries the data between these steps and Resultado the outcome.
 * ConsultaCNPJ resets both before each search, and confirming only overwrites address fields
 * already filled in.
 */
#include "src/integration/U_SEFAZ.h"

#include <stdexcept>
#include <string>

#include <QStringList>
#include <QtGlobal>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/frame/Rotinas.h"
#include "src/integration/U_CEP.h"

TF_SEFAZ* F_SEFAZ = nullptr;

namespace {

// The manager's registration query answers at most this much into the cache
// column; a longer reply is used but asked again next time.
constexpr qsizetype sefazTamanhoCache = 4000;

// Takes the text by value, so the removal works on its own copy. Each occurrence goes, not just
// the first.
QString sefazRemoveSemCaixa(QString texto, const QString& trecho)
{
    texto.remove(trecho, Qt::CaseInsensitive);
    return texto;
}

// FindString is case-sensitive, so both tests are needed: "EspdManNFeException" does not contain
// "EXCEPTION" in capitals.
bool sefazRespostaErro(const QString& retorno)
{
    return TF_SEFAZ::FindString(QStringLiteral("EXCEPTION"), retorno) ||
           TF_SEFAZ::FindString(QStringLiteral("EspdManNFeException"), retorno);
}

// The manager's error replies read "EspdManNFeException|message;": the user
// gets only the message.
QString sefazMensagemErro(const QString& retorno)
{
    // The long name must go first. Removal ignores case, so taking out "EXCEPTION" before it would
    // leave "EspdManNFe" in the text. With this order "EspdManNFeException|Falha;" becomes
    // "Falha". Bars and semicolons inside the message are dropped as well.
    QString mensagem = sefazRemoveSemCaixa(retorno, QStringLiteral("EspdManNFeException"));
    mensagem = sefazRemoveSemCaixa(mensagem, QStringLiteral("EXCEPTION"));
    mensagem = sefazRemoveSemCaixa(mensagem, QStringLiteral("|"));
    return sefazRemoveSemCaixa(mensagem, QStringLiteral(";"));
}

// Joins street and complement: "Rua A" with "Sala 2" gives "Rua A, Sala 2", and without a
// complement the street stands alone. Each part is decoded separately, and an entity
// DecodificaHTML rejects raises an exception out of here.
QString sefazEndereco(const QString& bloco)
{
    QString endereco = DecodificaHTML(TF_SEFAZ::GetValueTag(QStringLiteral("xLgr"), bloco));
    const QString complemento = DecodificaHTML(TF_SEFAZ::GetValueTag(QStringLiteral("xCpl"), bloco));
    if (!complemento.isEmpty())
        endereco += QStringLiteral(", ") + complemento;
    return endereco;
}

// The registry names the city; when it gives only the IBGE code (or "-"), the
// plant's own city table names it.
QString sefazCidade(const QString& texto, const QString& bloco, const QString& uf)
{
    QString cidade;
    // The tag is looked for in texto but its value is read from bloco. ConsultaCadastroManager
    // passes the whole reply as texto, while EscolheCadastro passes the block for both.
    if (TF_SEFAZ::FindString(QStringLiteral("<xMun>"), texto))
        cidade = DecodificaHTML(TF_SEFAZ::GetValueTag(QStringLiteral("xMun"), bloco));
    // Without a cMun tag there is nothing to look up, and a "-" from the registry is returned as
    // it came.
    if ((cidade.isEmpty() || cidade == QStringLiteral("-")) && TF_SEFAZ::FindString(QStringLiteral("<cMun>"), texto)) {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("SELECT DESCRICAO"),
            QStringLiteral("  FROM ORBEX_FIN.CIDADE"),
            QStringLiteral(" WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE"),
            QStringLiteral("   AND UF = :UF"),
            QStringLiteral(" LIMIT 1"),
        };
        q.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE"))
            .SetAsString(TF_SEFAZ::GetValueTag(QStringLiteral("cMun"), bloco));
        q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
        q.Open();
        // A code the table does not hold for this state gives an empty city, which also replaces a
        // "-".
        cidade = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    }
    return cidade;
}

// Accepts just the two statuses ConsultaCNPJ can act on, 111 and 112. The error test comes first,
// so an error text that happens to contain a cStat is still refused.
bool sefazGuardaNoCache(const QString& retorno)
{
    if (sefazRespostaErro(retorno))
        return false;
    const QString situacao = TF_SEFAZ::GetValueTag(QStringLiteral("cStat"), retorno);
    return situacao == QStringLiteral("111") || situacao == QStringLiteral("112");
}

// The three statements of the cache write go together: on the plant's server they
// were one block. Inside the caller's transaction a savepoint keeps a failure from
// dooming the caller's work; outside one they commit by themselves, together.
void sefazGravaCache(const QString& cnpj, const QString& uf, const QString& xml)
{
    db::Database& base = db::Data_Base();
    // Remembers who opened the transaction, because only the opener may commit it or roll it back.
    // Inside a caller's transaction the rows stay pending until the caller commits.
    const bool transacaoPropria = !base.InTransaction();
    if (transacaoPropria)
        base.StartTransaction();
    try {
        // Lives inside the try block, so on an exception it is destroyed before the handler below
        // decides on the rollback.
        db::Savepoint savepoint(base);
        // Purges old rows of every CNPJ, not just this one. It cannot take a row the lookup would
        // still use: at 15:00 on the 10th it deletes up to 00:00 on the 8th, while the lookup
        // wants 15:00 on the 9th or later.
        db::Query limpa(base);
        limpa.SQL = {
            QStringLiteral("DELETE FROM ORBEX.CACHE_CADASTRO"),
            QStringLiteral(" WHERE DATA <= TRUNC(SYSDATE()) - INTERVAL '2 days'"),
        };
        limpa.ExecSQL();

        // Removes the earlier reply for the same CNPJ and state, so that the insert below replaces
        // it instead of adding a second row for the pair.
        db::Query anterior(base);
        anterior.SQL = {
            QStringLiteral("DELETE FROM ORBEX.CACHE_CADASTRO"),
            QStringLiteral(" WHERE CNPJ = :CNPJ"),
            QStringLiteral("   AND UF = :UF"),
        };
        anterior.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
        anterior.ParamByName(QStringLiteral("UF")).SetAsString(uf);
        anterior.ExecSQL();

        // DATA is not among the inserted columns, so the age tests of the purge and of the lookup
        // depend on the value the table itself supplies.
        db::Query novo(base);
        novo.SQL = {
            QStringLiteral("INSERT INTO ORBEX.CACHE_CADASTRO (CNPJ, UF, XML)"),
            QStringLiteral("VALUES (:CNPJ, :UF, :XML)"),
        };
        novo.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
        novo.ParamByName(QStringLiteral("UF")).SetAsString(uf);
        novo.ParamByName(QStringLiteral("XML")).SetAsString(xml);
        novo.ExecSQL();
        savepoint.Release();
        if (transacaoPropria)
            base.Commit();
    } catch (...) {
        // The second test avoids rolling back a transaction that has already ended. The exception
        // then goes on to the caller, which decides whether a failed cache write matters.
        if (transacaoPropria && base.InTransaction())
            base.Rollback();
        throw;
    }
}

}  // namespace

// Decodes in a single pass and never rereads its own output: "&amp;lt;" becomes "&lt;", not "<".
// Running a chain of replacements instead could decode such text twice. It knows the four names in
// the table and decimal references; whatever else starts with "&" raises an exception.
QString DecodificaHTML(const QString& texto)
{
    // Names are matched with their semicolon and in lower case. An entity added here is picked up
    // by the loop with no other change.
    static const struct {
        const char16_t* entidade;
        char16_t caractere;
    } nomeadas[] = {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}};

    QString decodificado;
    decodificado.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        const QChar c = texto.at(i);
        if (c != u'&') {
            decodificado += c;
            ++i;
            continue;
        }
        bool feito = false;
        for (const auto& n : nomeadas) {
            const QString entidade = QString::fromUtf16(n.entidade);
            // The view compares at position i without copying the rest of the text for each name.
            if (QStringView(texto).mid(i).startsWith(entidade)) {
                decodificado += QChar(n.caractere);
                i += entidade.size();
                feito = true;
                break;
            }
        }
        if (feito)
            continue;
        if (i + 1 < texto.size() && texto.at(i + 1) == u'#') {
            qsizetype fim = i + 2;
            // isDigit also accepts digits of other scripts, so the limit of 128 keeps the scan to
            // 0-9.
            while (fim < texto.size() && texto.at(fim).isDigit() && texto.at(fim).unicode() < 128)
                ++fim;
            bool ok = false;
            // Needs at least one digit and a closing semicolon. For "&#231;" at i, fim stops at i
            // + 5, the three characters from i + 2 give 231, and decoding resumes at i + 6 after
            // "ç". A number too large for uint leaves ok false.
            const uint codigo = fim > i + 2 && fim < texto.size() && texto.at(fim) == u';'
                                    ? texto.mid(i + 2, fim - i - 2).toUInt(&ok)
                                    : 0;
            // Refuses zero, values beyond the last Unicode code point and the surrogate range,
            // none of which stands for a character of the text. They fall through to the exception
            // below.
            if (ok && codigo > 0 && codigo <= 0x10FFFF && !(codigo >= 0xD800 && codigo <= 0xDFFF)) {
                const char32_t ponto = codigo;
                // Goes through UCS-4 because a code point above 0xFFFF takes two UTF-16 units,
                // which a single QChar cannot hold.
                decodificado += QString::fromUcs4(&ponto, 1);
                i = fim + 1;
                continue;
            }
        }
        // Reached by a bare "&" as well, as in "A & B". The message quotes up to 12 characters
        // from the "&" onwards, to show where decoding stopped.
        throw std::runtime_error(
            QStringLiteral("Sequência HTML inválida: \"%1\"").arg(texto.mid(i, 12)).toStdString());
    }
    return decodificado;
}

// Builds the controls in code and connects the events at the end. CaFile comes from the
// environment and is empty when the variable is not set; ConsultaCadastroManager hands it to each
// request.
TF_SEFAZ::TF_SEFAZ(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_SEFAZ")), CaFile(qEnvironmentVariable("ORBEX_CA_FILE")) {
    SetCaption(QStringLiteral("Consulta Cadastro"));
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsDialog);
    SetClientSize(560, 290);

    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(16, 14, 14, 13);
    Label1->SetCaption(QStringLiteral("UF"));
    cmbUF = new ui::TComboBox(this, QStringLiteral("cmbUF"));
    cmbUF->SetBounds(16, 30, 60, 21);
    cmbUF->SetStyle(ui::csDropDownList);
    cmbUF->SetItems({QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
                     QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
                     QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
                     QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"),
                     QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
                     QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
                     QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")});
    LTipoDocumento = new ui::TLabel(this, QStringLiteral("LTipoDocumento"));
    LTipoDocumento->SetBounds(92, 14, 40, 13);
    LTipoDocumento->SetCaption(QStringLiteral("CNPJ"));
    edDocumento = new ui::TEdit(this, QStringLiteral("edDocumento"));
    edDocumento->SetBounds(92, 30, 180, 21);
    // The document is given by the caller through ConsultaNovoCNPJ; in this dialog the user picks
    // only the state.
    edDocumento->SetReadOnly(true);
    cxButton1 = new ui::TButton(this, QStringLiteral("cxButton1"));
    cxButton1->SetBounds(288, 28, 100, 25);
    cxButton1->SetCaption(QStringLiteral("&Prosseguir"));

    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetBounds(16, 64, 120, 13);
    Label2->SetCaption(QStringLiteral("Progresso da Consulta:"));
    L_progresso = new ui::TLabel(this, QStringLiteral("L_progresso"));
    // Fixed before its bounds are set, or the empty label shrinks to one space.
    L_progresso->SetAutoSize(false);
    L_progresso->SetBounds(16, 82, 528, 30);
    L_progresso->SetWordWrap(true);
    L_progresso->SetFontColor(ui::clBlue);
    L_progresso->SetCaption(
        QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    // The panel fills the bottom of the window: 120 + 170 is the client height of 290. FormShow
    // relies on this when it hides the panel and takes its height off the window, so change these
    // numbers together.
    Panel1->SetBounds(0, 120, 560, 170);
    Panel1->SetCaption(QString());
    Label3 = new ui::TLabel(Panel1, QStringLiteral("Label3"));
    Label3->SetBounds(16, 10, 40, 13);
    Label3->SetCaption(QStringLiteral("Nome:"));
    L_nome = new ui::TLabel(Panel1, QStringLiteral("L_nome"));
    L_nome->SetBounds(16, 26, 528, 13);
    Label4 = new ui::TLabel(Panel1, QStringLiteral("Label4"));
    Label4->SetBounds(16, 48, 60, 13);
    Label4->SetCaption(QStringLiteral("Endereço:"));
    R_endereco1 = new ui::TRadioButton(Panel1, QStringLiteral("R_endereco1"));
    R_endereco1->SetBounds(16, 64, 528, 17);
    R_endereco1->SetChecked(true);
    Label5 = new ui::TLabel(Panel1, QStringLiteral("Label5"));
    Label5->SetBounds(16, 88, 150, 13);
    Label5->SetCaption(QStringLiteral("Endereço referente ao CEP:"));
    L_cep = new ui::TLabel(Panel1, QStringLiteral("L_cep"));
    L_cep->SetBounds(172, 88, 80, 13);
    R_endereco2 = new ui::TRadioButton(Panel1, QStringLiteral("R_endereco2"));
    R_endereco2->SetBounds(16, 104, 528, 17);
    b_confirmar = new ui::TButton(Panel1, QStringLiteral("b_confirmar"));
    b_confirmar->SetBounds(444, 132, 100, 25);
    b_confirmar->SetCaption(QStringLiteral("C&onfirmar"));
    // Stays disabled until a search has produced something to confirm; cxButton1Click enables it.
    b_confirmar->SetEnabled(false);

    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
    cmbUF->OnKeyPress = [this](ui::TObject* s, QChar& k) { cmbUFKeyPress(s, k); };
    cxButton1->OnClick = [this](ui::TObject* s) { cxButton1Click(s); };
    b_confirmar->OnClick = [this](ui::TObject* s) { b_confirmarClick(s); };
}

// Clears the global pointer only when it refers to this instance, so destroying another instance
// does not lose the current one.
TF_SEFAZ::~TF_SEFAZ() {
    if (F_SEFAZ == this)
        F_SEFAZ = nullptr;
}

// The full height has to be recorded before FormShow shrinks the window, since both FormShow and
// cxButton1Click compute from it.
void TF_SEFAZ::FormCreate(ui::TObject*)
{
    v_Height = Height();
    F_CEP = ui::Create<TF_CEP>(this);
}

// Opens the dialog collapsed, with the result panel hidden. The height is derived from v_Height
// and not from the current height, so showing the form repeatedly does not shrink it further.
void TF_SEFAZ::FormShow(ui::TObject*)
{
    LTipoDocumento->SetCaption(NomeDocumento());
    edDocumento->SetText(Documento);
    Panel1->SetVisible(false);
    SetHeight(v_Height - Panel1->Height());
}

void TF_SEFAZ::FormDestroy(ui::TObject*)
{
    if (F_CEP != nullptr) {
        F_CEP->Free();
        // Cleared after Free so that the test above stays valid if this handler runs again.
        F_CEP = nullptr;
    }
}

// Clearing Key discards the typed character.
void TF_SEFAZ::cmbUFKeyPress(ui::TObject*, QChar& Key) { Key = QChar(); }

// Blocks until the dialog closes and returns Resultado, not the modal result. ConsultaCNPJ sets 0
// for an active registration, 1 for another situation and -1 when none was obtained; the CEP step
// can then replace it, with 3 for a CEP not found and 9 for a failed CEP service. The data itself
// is left in XMLCadastro.
int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa_, const QString& CNPJ)
{
    CodigoEmpresa = CodigoEmpresa_;
    Documento = CNPJ;
    TipoDocumento = tdCNPJ;
    ShowModal();
    return Resultado;
}

void TF_SEFAZ::cxButton1Click(ui::TObject*)
{
    Resultado = ConsultaCNPJ(CodigoEmpresa, Documento, cmbUF->Text());
    if (Resultado == 0 || Resultado == 1) {
        Progresso(QStringLiteral("Validando CEP..."));
        // Undoes what an earlier search in the same dialog may have left, as a CEP not found
        // disables this option.
        R_endereco2->SetEnabled(true);
        R_endereco2->SetCaption(QString());
        if (!XMLCadastro.CEP.isEmpty()) {
            switch (F_CEP->Consulta(XMLCadastro.CEP)) {
            case -1:
                Progresso(QStringLiteral("CEP não encontrado!"));
                R_endereco2->SetCaption(QStringLiteral("CEP não encontrado!"));
                R_endereco2->SetEnabled(false);
                // The second option may have been selected before it was disabled, so the
                // selection goes back to the registry's address.
                R_endereco1->SetChecked(true);
                Resultado = 3;
                break;
            case 0:
                Progresso(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
                R_endereco2->SetCaption(F_CEP->Dados.Endereco + u' ' + F_CEP->Dados.Bairro + u' ' +
                                        F_CEP->Dados.Municipio + u'-' + F_CEP->Dados.UF);
                Resultado = 0;
                break;
            default:
                Progresso(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                                         "Internet e tente consultar novamente."));
                // 9 is not among the results accepted below, so the panel is not opened and the
                // user is asked whether to search again.
                Resultado = 9;
                break;
            }
        }
    }
    // 3 is accepted too: the registration was found, and its own address can be confirmed even
    // though the CEP lookup knows nothing about it.
    if (Resultado == 0 || Resultado == 1 || Resultado == 3) {
        SetHeight(v_Height);
        Panel1->SetVisible(true);
        b_confirmar->SetEnabled(true);
        return;
    }
    // Answering yes keeps the dialog open for another state; anything else closes it as cancelled.
    if (ui::MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) ==
        ui::mrYes) {
        cmbUF->SetFocus();
        return;
    }
    SetModalResult(ui::mrCancel);
}

// XMLCadastro already holds the registry's address, so only the second option has something to
// copy. The number is cleared then, because it belonged to the address being replaced. The CEP
// stays, as it is the one that was looked up.
void TF_SEFAZ::b_confirmarClick(ui::TObject*)
{
    if (R_endereco2->Checked()) {
        XMLCadastro.Endereco = F_CEP->Dados.Endereco;
        XMLCadastro.Bairro = F_CEP->Dados.Bairro;
        XMLCadastro.Cidade = F_CEP->Dados.Municipio;
        XMLCadastro.UF = F_CEP->Dados.UF;
        XMLCadastro.Numero.clear();
    }
    SetModalResult(ui::mrOk);
}

QString TF_SEFAZ::NomeDocumento() const {
    switch (TipoDocumento) {
    case tdCNPJ:
        return QStringLiteral("CNPJ");
    case tdIE:
        return QStringLiteral("IE");
    case tdCPF:
        return QStringLiteral("CPF");
    }
    return {};
}

// Starts a search from an empty record, so fields of an earlier reply cannot mix with the new one.
// Documento must stay untouched here, because ConsultaCNPJ may hold a reference to it.
void TF_SEFAZ::Inicializa(double) {
    XMLCadastro = TXMLCadastro{};
    Resultado = -1;
}

// The text sought comes first and the text searched second.
bool TF_SEFAZ::FindString(const QString& sSubString, const QString& sString) {
    return sString.contains(sSubString, Qt::CaseSensitive);
}

// Returns the text between the first opening and the first closing tag. In "<UF>SP</UF>" the value
// starts at 4 and the closing tag at 6, giving "SP". A missing tag, an empty element or a closing
// tag ahead of the opening one gives an empty string, so callers cannot tell these apart. An
// opening tag with attributes is not matched.
QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML) {
    const QString abre = u'<' + sTag + u'>';
    const qsizetype inicio = sXML.indexOf(abre);
    const qsizetype fim = sXML.indexOf(QStringLiteral("</") + sTag + u'>');
    if (inicio < 0 || fim < 0)
        return {};
    const qsizetype valor = inicio + abre.size();
    return fim > valor ? sXML.mid(valor, fim - valor) : QString();
}

// Lets the interface repaint before the caller goes on to a blocking query or request. Other
// events waiting in the queue can run at this point too.
void TF_SEFAZ::Progresso(const QString& texto) {
    L_progresso->SetCaption(texto);
    ui::ProcessMessages();
}

// Copies XMLCadastro to the labels as it is now, so it must be called after the fields are filled.
void TF_SEFAZ::MostraCadastro() {
    L_nome->SetCaption(XMLCadastro.Nome);
    R_endereco1->SetCaption(XMLCadastro.Endereco + u' ' + XMLCadastro.Numero + u' ' + XMLCadastro.Bairro + u' ' +
                            XMLCadastro.Cidade + u'-' + XMLCadastro.UF);
    L_cep->SetCaption(XMLCadastro.CEP);
}

// Fills Cadastro from the cache or from the manager. From the request onwards, failures come back
// as an empty SituacaoRetorno with the reason in MotivoRetorno. Exceptions from the parameter and
// cache queries above that leave the method and are caught in ConsultaCNPJ.
void TF_SEFAZ::ConsultaCadastroManager(const QString& CNPJ, const QString& UF, TXMLCadastro& Cadastro) {
    db::Query Q_Parametros(db::Data_Base());
    Q_Parametros.SQL = {
        QStringLiteral("SELECT E.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA"),
        QStringLiteral("  FROM ORBEX_NFE.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = ORBEX.PKG_ORBEX__GET_EMPRESA()"),
    };
    Q_Parametros.Open();
    if (Q_Parametros.IsEmpty()) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
        return;
    }
    const QString cgc = Q_Parametros.FieldByName(QStringLiteral("CGC")).AsString();
    const QString host = Q_Parametros.FieldByName(QStringLiteral("EDOC_HOST")).AsString().trimmed();
    const QString porta = Q_Parametros.FieldByName(QStringLiteral("EDOC_PORTA")).AsString();
    const QString grupo = Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString();
    const QString usuario = Q_Parametros.FieldByName(QStringLiteral("EDOC_USUARIO")).AsString();
    const QString senha = Q_Parametros.FieldByName(QStringLiteral("EDOC_SENHA")).AsString();
    Q_Parametros.Close();

    const QString base = host.left(4) != QStringLiteral("http") ? QStringLiteral("http://") + host + u':' + porta
                                                                 : host + u':' + porta;

    QString retorno;
    {
        // The inner scope destroys the cache query before the network call begins.
        db::Query Q_Cache(db::Data_Base());
        Q_Cache.SQL = {
            QStringLiteral("SELECT XML"),
            QStringLiteral("  FROM ORBEX.CACHE_CADASTRO"),
            QStringLiteral(" WHERE CNPJ = :CNPJ"),
            QStringLiteral("   AND UF = :UF"),
            QStringLiteral("   AND DATA >= (SYSDATE() - INTERVAL '1 day')"),
        };
        Q_Cache.ParamByName(QStringLiteral("CNPJ")).SetAsString(CNPJ);
        Q_Cache.ParamByName(QStringLiteral("UF")).SetAsString(UF);
        Q_Cache.Open();
        if (!Q_Cache.IsEmpty()) {
            const QString guardado = Q_Cache.FieldByName(QStringLiteral("XML")).AsString();
            // A stored reply without a status is ignored, which leaves retorno empty and makes the
            // code below ask the manager.
            if (!GetValueTag(QStringLiteral("cStat"), guardado).isEmpty())
                retorno = guardado;
        }
    }

    net::HttpRequest request;
    request.method = "GET";
    // Every value of the query goes percent-encoded: a CNPJ or state typed with
    // "&" or "#" must not change what the manager is asked.
    request.url = (base + QStringLiteral("/ManagerAPIWeb/nfe/conscad")).toStdString() +
                  "?grupo=" + net::percentEncode(grupo.toStdString()) +
                  "&cnpj=" + net::percentEncode(cgc.toStdString()) +
                  "&CNPJConsCad=" + net::percentEncode(CNPJ.toStdString()) +
                  "&UF=" + net::percentEncode(UF.toStdString());
    request.headers = {
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"encode", "true"},
        {"cnpj", cgc.toStdString()},
        {"grupo", grupo.toStdString()},
    };
    request.basicAuth = net::BasicAuth{usuario.toStdString(), senha.toStdString()};
    request.caFile = CaFile.toStdString();
    request.connectTimeout = ConnectTimeout;
    request.stallTimeout = StallTimeout;
    request.totalTimeout = TotalTimeout;

    try {
        // A cached reply skips both the request and the cache write, then goes through the same
        // parsing as a fresh one.
        if (retorno.isEmpty()) {
            const net::HttpResponse resposta = net::send(request);
            if (!resposta.isSuccess())
                throw std::runtime_error(
                    QStringLiteral("O Manager eDoc respondeu com o status HTTP %1").arg(resposta.status).toStdString());
            retorno = QString::fromUtf8(resposta.body);
            // Only an answer about the registration itself (one or several found)
            // is kept: an error reply or a passing outage of the state service,
            // cached for a day, would refuse every save for that farmer. The
            // cache is only a saving: a good reply stays good when it cannot be
            // written.
            if (retorno.size() <= sefazTamanhoCache && sefazGuardaNoCache(retorno)) {
                // The inner handler keeps a failed write away from the outer one, which would
                // clear the status of a good reply.
                try {
                    sefazGravaCache(CNPJ, UF, retorno);
                } catch (const std::exception&) {
                }
            }
        }
        // Kept whole because EscolheCadastro reads the blocks again from this text when there are
        // several.
        Cadastro.XML = retorno;

        if (sefazRespostaErro(retorno)) {
            Cadastro.SituacaoCadastro.clear();
            Cadastro.SituacaoRetorno.clear();
            Cadastro.MotivoRetorno = sefazMensagemErro(retorno);
            return;
        }

        // The registration's fields are read from the first infCad block, since a search over the
        // whole reply could hit a tag of the same name outside it. Status and reason describe the
        // reply as a whole and are read from retorno.
        const QString bloco = GetValueTag(QStringLiteral("infCad"), retorno);
        Cadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
        Cadastro.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), retorno);
        Cadastro.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), retorno);
        Cadastro.Nome = DecodificaHTML(GetValueTag(QStringLiteral("xNome"), bloco));
        Cadastro.Fantasia = DecodificaHTML(GetValueTag(QStringLiteral("xFant"), bloco));
        Cadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
        Cadastro.IE = GetValueTag(QStringLiteral("IE"), bloco);
        Cadastro.Endereco = sefazEndereco(bloco);
        Cadastro.Numero = GetValueTag(QStringLiteral("nro"), bloco);
        Cadastro.Bairro = DecodificaHTML(GetValueTag(QStringLiteral("xBairro"), bloco));
        Cadastro.UF = GetValueTag(QStringLiteral("UF"), bloco);
        Cadastro.Cidade = sefazCidade(retorno, bloco, Cadastro.UF);
        Cadastro.CEP = SomenteNumeros(GetValueTag(QStringLiteral("CEP"), bloco));
        Cadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
        Cadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
    } catch (const std::exception& e) {
        // An error halfway through the parsing can leave some fields filled. The cleared status is
        // what tells ConsultaCNPJ not to copy them.
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = QString::fromUtf8(e.what());
    }
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) {
    // The reply is gathered in a local record and copied field by field only for status 111. After
    // a failure XMLCadastro carries no registration data, just the raw reply, if there was one,
    // and the reason.
    TXMLCadastro Cadastro;
    Progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    TipoDocumento = tdCNPJ;
    // cxButton1Click passes Documento itself as CNPJ, so this may assign the member to itself,
    // which does no harm.
    Documento = CNPJ;
    Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));

    try {
        ConsultaCadastroManager(Documento, UF, Cadastro);
        // Must be copied before EscolheCadastro runs, as that method takes its blocks from
        // XMLCadastro.XML.
        XMLCadastro.XML = Cadastro.XML;
        XMLCadastro.SituacaoRetorno = Cadastro.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = Cadastro.MotivoRetorno;
        Progresso(QStringLiteral("Analisando retorno"));
        Progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ") +
                  XMLCadastro.MotivoRetorno);
    } catch (const std::exception& e) {
        XMLCadastro.SituacaoRetorno.clear();
        XMLCadastro.MotivoRetorno = QString::fromUtf8(e.what());
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
    }

    if (XMLCadastro.SituacaoRetorno == QStringLiteral("111")) {
        XMLCadastro.SituacaoCadastro = Cadastro.SituacaoCadastro;
        XMLCadastro.Nome = Cadastro.Nome;
        XMLCadastro.Fantasia = Cadastro.Fantasia;
        XMLCadastro.CNPJ = Cadastro.CNPJ;
        XMLCadastro.IE = Cadastro.IE;
        XMLCadastro.Endereco = Cadastro.Endereco;
        XMLCadastro.Numero = Cadastro.Numero;
        XMLCadastro.Bairro = Cadastro.Bairro;
        XMLCadastro.Cidade = Cadastro.Cidade;
        XMLCadastro.CEP = InsereHifenCEP(Cadastro.CEP);
        XMLCadastro.UF = Cadastro.UF;
        XMLCadastro.RegimeApuracao = Cadastro.RegimeApuracao;
        XMLCadastro.CNAE = Cadastro.CNAE;
        MostraCadastro();
        // Only cSit "1" counts as active. Other values, an empty one included, give 1.
        return XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
    }
    if (XMLCadastro.SituacaoRetorno == QStringLiteral("112"))
        return EscolheCadastro(CNPJ);
    // Covers the remaining statuses and the empty one left by a failure.
    return -1;
}

// Several registrations of one CNPJ in the state: the one whose state
// registration is the client's wins, else the first active one, else the last
// one read.
int TF_SEFAZ::EscolheCadastro(const QString& CNPJ) {
    db::Query Q_Cliente(db::Data_Base());
    Q_Cliente.SQL = {
        QStringLiteral("SELECT ORBEX.SO_NUMERO(INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL"),
        QStringLiteral("  FROM ORBEX_FIN.CLIENTE"),
        QStringLiteral(" WHERE ORBEX.SO_NUMERO(CGC) = ORBEX.SO_NUMERO(:CNPJ)"),
        QStringLiteral(" LIMIT 1"),
    };
    Q_Cliente.ParamByName(QStringLiteral("CNPJ")).SetAsString(CNPJ);
    Q_Cliente.Open();
    // The query reduces the stored registration to digits so it can be compared with the IE of
    // each block. With no client on file this is empty.
    const QString ieCliente =
        Q_Cliente.IsEmpty() ? QString() : Q_Cliente.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL")).AsString();
    Q_Cliente.Close();

    const QString abre = QStringLiteral("<infCad>");
    const QString fecha = QStringLiteral("</infCad>");
    // A reply that announces several registrations and carries none gives no
    // status: it must not pass for an active one.
    int resultado = -1;
    // The loop cuts pieces off this copy, and the complete reply remains in XMLCadastro.
    QString copia = XMLCadastro.XML;
    while (!copia.isEmpty()) {
        const qsizetype inicio = copia.indexOf(abre);
        const qsizetype fim = copia.indexOf(fecha);
        // The block keeps both of its tags, so GetValueTag can extract its inside below. If a
        // closing tag comes before the opening one, the block is empty and the loop only cuts the
        // text.
        const QString bloco =
            inicio >= 0 && fim >= inicio ? copia.mid(inicio, fim + fecha.size() - inicio) : QString();
        if (FindString(abre, bloco)) {
            const QString interno = GetValueTag(QStringLiteral("infCad"), bloco);
            XMLCadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
            XMLCadastro.Nome = DecodificaHTML(GetValueTag(QStringLiteral("xNome"), interno));
            XMLCadastro.Fantasia = DecodificaHTML(GetValueTag(QStringLiteral("xFant"), interno));
            XMLCadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
            XMLCadastro.IE = GetValueTag(QStringLiteral("IE"), bloco);
            XMLCadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
            XMLCadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
            XMLCadastro.UF = GetValueTag(QStringLiteral("UF"), bloco);
            // Each block speaks for itself: one without an address must not
            // carry the previous block's.
            XMLCadastro.Endereco.clear();
            XMLCadastro.Numero.clear();
            XMLCadastro.Bairro.clear();
            XMLCadastro.Cidade.clear();
            XMLCadastro.CEP.clear();
            if (FindString(QStringLiteral("<ender>"), bloco)) {
                XMLCadastro.Endereco = sefazEndereco(bloco);
                XMLCadastro.Numero = GetValueTag(QStringLiteral("nro"), bloco);
                XMLCadastro.Bairro = DecodificaHTML(GetValueTag(QStringLiteral("xBairro"), bloco));
                // Passes the block as both arguments, so a city tag of another registration in the
                // reply does not count for this one.
                XMLCadastro.Cidade = sefazCidade(bloco, bloco, XMLCadastro.UF);
                XMLCadastro.CEP = InsereHifenCEP(SomenteNumeros(GetValueTag(QStringLiteral("CEP"), bloco)));
            }
            MostraCadastro();
            resultado = XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
            // Each block overwrites the fields of the one before, so leaving the loop is what
            // fixes the choice. With an inactive first block that does not match and an active
            // second one, the second stays in XMLCadastro and 0 is returned.
            if (XMLCadastro.IE == ieCliente || resultado == 0)
                break;
        }
        // Without a closing tag no complete block is left.
        if (fim < 0)
            break;
        // Cuts through the end of the closing tag, so the next search starts at the following
        // block and the text shrinks on each turn. For "<infCad>A</infCad><infCad>B</infCad>" fim
        // is 9, 18 characters go and the second block is now first.
        copia.remove(0, fim + fecha.size());
    }
    return resultado;
}
