/*
 * Turns one receivable title into a complementary title that can carry its own boleto, and undoes
 * that conversion. The form starts from the current row of the main screen's title query, proposes
 * a number, a due date, a bank and an account, and hands the values to a stored procedure.
 * Q_TituloReceberGerado is reopened after a save or an undo, and whether it has a row decides if
 * the operation took effect; its first row is the title that detail and print work with. The
 * chosen account is held as number, name and v_sequencial_conta_corrente, which the exit handlers
 * and searches must keep in step. A second form shows the generated title's fields as plain
 * labels.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <QRegularExpression>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/U_PlugBoleto.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Boleto.h"
#include "src/receivables/EmpenhoTitulo.h"
#include "src/receivables/ReceberComum.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

namespace {

void avisaComplementar(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }

// Drops everything that is not a digit and joins the rest, so "1A2" becomes "12"; a text without
// digits gives an empty string, which the caller reads as installment 0.
QString digitosNumero(const QString& texto)
{
    QString s;
    for (QChar c : texto)
        if (c.isDigit())
            s += c;
    return s;
}

// The parts of a title number: prefix, installment and suffix.
QString Candidato(const QString& numero)
{
    // Both separators are folded into one for the search. The swap is one character for one, so
    // positions found in f are also valid in numero, from which prefix and suffix are cut as they
    // were written.
    const QString f = QString(numero).replace(QLatin1Char('/'), QLatin1Char('-'));
    const qsizetype primeiro = f.indexOf(QLatin1Char('-')) + 1;                                   // 1-based, 0 when absent
    const qsizetype segundo = primeiro > 0 ? f.indexOf(QLatin1Char('-'), primeiro) + 1 : 0;      // 1-based, 0 when absent
    // i is the 1-based start of the installment and j its 1-based end, with j = -1 when there is
    // no second separator. For "1234-1/A", primeiro is 5 and segundo 7, so i = 6 and j = 6: prefix
    // "1234", installment "1", suffix "A", and the result is "1234-2/A".
    const qsizetype i = primeiro + 1;
    const qsizetype j = segundo - 1;
    // The prefix is what stands before the first separator. Without a separator i is 1, so there
    // is no prefix and the whole number counts as the installment: "1234" becomes "1235".
    const QString prefixo = i - 2 >= 1 ? numero.left(i - 2) : QString();
    const QString sufixo = j > 0 ? numero.mid(j + 1, 100) : QString();
    // Without a second separator the installment runs to the end of the text. The same branch
    // serves two separators side by side, where j falls below i: "1234--A" takes the piece "-A",
    // finds no digit in it and gives "1234-1/A".
    QString pedaco = j < i ? f.mid(i - 1, 100) : f.mid(i - 1, j - i + 1);
    // An empty installment counts as the first one, so "1234-" goes on to "1234-2" and an empty
    // number gives "2".
    if (pedaco.isEmpty())
        pedaco = QStringLiteral("1");
    const QString soNumero = digitosNumero(pedaco);
    // A run of digits too long for 64 bits converts to 0, as toLongLong reports failure that way,
    // and the installment then restarts at 1.
    const qint64 parcela = soNumero.isEmpty() ? 0 : soNumero.toLongLong();
    QString candidato = prefixo.trimmed().isEmpty() ? QString::number(parcela + 1)
                                                    : prefixo + QLatin1Char('-') + QString::number(parcela + 1);
    // The suffix is put back after a slash whichever separator it came with, so "1234/1-A" also
    // becomes "1234-2/A".
    if (!sufixo.isEmpty())
        candidato += QLatin1Char('/') + sufixo;
    return candidato;
}

}  // namespace

// Walks from one taken number to the next until emUso reports a free one. emUso gets a candidate
// and returns the stored number that occupies it, or an empty string when it is free; a null emUso
// counts as free, so the first candidate is returned. From "1234-1", with "1234-2" and "1234-3"
// taken, the walk ends at "1234-4".
QString ProximoNumeroTitulo(const QString& numero, const std::function<QString(const QString&)>& emUso)
{
    QString candidato = Candidato(numero);
    // A number taken by a title of the same client is recomputed from that title's
    // number; the count only guards against a chain without end.
    for (int i = 0; i < 10000; ++i) {
        const QString usado = emUso ? emUso(candidato) : QString();
        if (usado.isEmpty())
            return candidato;
        const QString proximo = Candidato(usado);
        // When the occupying number leads back to the same candidate, another lookup would give
        // the same answer, so the walk stops here.
        if (proximo == candidato)
            return candidato;
        candidato = proximo;
    }
    return candidato;
}

// Builds the controls in code, sets the SQL texts and ties the handlers. No query is opened here:
// the parameters depend on the current title and on the generated one, and they are filled just
// before each opening.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget* owner)
    : TF_Consult_Form5(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar")),
      Q_NumeroTitulo(db::Data_Base()),
      Q_LocalizaTitulo(db::Data_Base()),
      Q_TituloReceberGerado(db::Data_Base()),
      Q_VerificaBoleto(db::Data_Base()),
      Q_ParametrosPlugBoleto(db::Data_Base()),
      Q_Obs_Banco(db::Data_Base()),
      Q_SolicitaPlugBoleto(db::Data_Base())
{
    SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
    SetClientSize(560, 350);
    B_Localiza->SetVisible(false);
    B_Gravar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"),
                                     QStringLiteral("Gravar boleto complementar"), forms::Glifo::Grava, 5);
    QWidget* p = this;
    int topo = 50;
    lblCliente = forms::CriaRotulo(p, QStringLiteral("lblCliente"), QString(), 12, topo);
    lblCliente->SetWidth(530);
    // Adds one labelled edit row and moves topo down by 34, so the order of the calls is the order
    // on screen. A null descricao or pesquisa leaves that part out. With a width of 90 the search
    // button stands at 244 and the description runs from 276 to 540.
    auto campoLinha = [&](const QString& nome, const QString& titulo, ui::TEdit*& edit, ui::TLabel** descricao,
                          ui::TSpeedButton** pesquisa, const QString& nomePesquisa, int largura) {
        topo += 34;
        forms::CriaRotulo(p, nome + QStringLiteral("_Label"), titulo, 12, topo + 3);
        edit = new ui::TEdit(p, nome);
        edit->SetBounds(150, topo, largura, 21);
        if (pesquisa != nullptr) {
            *pesquisa = new ui::TSpeedButton(p, nomePesquisa);
            (*pesquisa)->SetBounds(154 + largura, topo, 23, 22);
            (*pesquisa)->SetCaption(QStringLiteral("..."));
            // The key handler outlives this call, so it captures a copy of the button pointer and
            // not the reference parameters, which are gone by the time a key is pressed.
            ui::TSpeedButton* botao = *pesquisa;
            // F3 searches while the search button can.
            edit->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
                if (Key == ui::VK_F3 && botao->Enabled())
                    botao->Click();
            };
        }
        if (descricao != nullptr) {
            *descricao = forms::CriaRotulo(p, nome + QStringLiteral("_Descricao"), QString(), 186 + largura, topo + 3);
            (*descricao)->SetWidth(540 - 186 - largura);
        }
    };
    // The title number has neither a search nor a description, so F3 does nothing special in this
    // edit.
    campoLinha(QStringLiteral("edtTitulo"), QStringLiteral("Número Título"), edtTitulo, nullptr, nullptr, {}, 140);
    campoLinha(QStringLiteral("edtContaContabil"), QStringLiteral("Conta Contábil"), edtContaContabil, &lblContaContabil,
               &b_conta_contabil, QStringLiteral("b_conta_contabil"), 90);
    campoLinha(QStringLiteral("edtEspecieCobranca"), QStringLiteral("Espécie Cobrança"), edtEspecieCobranca, &lblEspecieCobranca,
               &b_especie_cobranca, QStringLiteral("b_especie_cobranca"), 90);
    campoLinha(QStringLiteral("edtBanco"), QStringLiteral("Banco"), edtBanco, &lblBanco, &b_banco, QStringLiteral("b_banco"), 90);
    campoLinha(QStringLiteral("edtContaCorrente"), QStringLiteral("Conta Corrente"), edtContaCorrente, &lblContaCorrente,
               &b_conta_corrente, QStringLiteral("b_conta_corrente"), 90);
    // The five rows above leave topo at 220. The due date therefore lands at 254 and the value
    // group at 286, ending at 328 inside the 350 of the client height; another row needs a taller
    // form.
    topo += 34;
    forms::CriaRotulo(p, QStringLiteral("Label_Vencimento"), QStringLiteral("Vencimento"), 12, topo + 3);
    edtDataVencimento = new ui::TDateEdit(p, QStringLiteral("edtDataVencimento"));
    edtDataVencimento->SetBounds(150, topo, 110, 21);
    topo += 32;
    cxRadioGroupValor = new ui::TRadioGroup(p, QStringLiteral("cxRadioGroupValor"));
    cxRadioGroupValor->SetCaption(QStringLiteral("Valor"));
    cxRadioGroupValor->SetItems({QStringLiteral("Aberto"), QStringLiteral("Atualizado")});
    cxRadioGroupValor->SetColumns(2);
    cxRadioGroupValor->SetBounds(12, topo, 260, 42);
    txtValor = forms::CriaRotulo(p, QStringLiteral("txtValor"), QString(), 290, topo + 18);
    txtValor->SetWidth(200);

    Q_NumeroTitulo.SQL = {QStringLiteral("SELECT /*PRG #6085*/ NUMERO_TITULO FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
    // A number counts as taken only within the same company, client and title kind. The lowest key
    // comes first, and that row's number is the one the walk continues from.
    Q_LocalizaTitulo.SQL = {
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO FROM ORBEX_FIN.TITULO_RECEBER"),
        QStringLiteral(" WHERE NUMERO_TITULO LIKE :NUMERO AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        QStringLiteral("   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" ORDER BY SEQUENCIAL_TITULO_RECEBER"),
    };
    // Finds the titles that came out of a conversion in which the given title was an origin. The
    // newest key comes first, and ChaveNovoTitulo relies on that order to read the latest
    // generated title. The left joins keep the row when an optional reference is missing, while
    // the client is required. The column aliases are the field names the detail sheet looks up, so
    // a renamed alias leaves its value blank there.
    Q_TituloReceberGerado.SQL = {
        QStringLiteral("SELECT T.*, CC.NUMERO_CONTA,"),
        QStringLiteral("       CONCAT(T.CODIGO_EMPRESA_LOCAL, ' - ', EL.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA_ORIGEM,"),
        QStringLiteral("       CONCAT(T.CODIGO_EMPRESA, ' - ', EM.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       CONCAT(ET.CODIGO_ESPECIE, ' - ', ET.DESCRICAO) DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       CONCAT(T.CODIGO_CLIENTE, ' - ', CL.RAZAO_SOCIAL) RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       CASE WHEN T.CODIGO_CLIENTE_EMITENTE IS NOT NULL THEN CONCAT(T.CODIGO_CLIENTE_EMITENTE, ' - ', CE.RAZAO_SOCIAL) END EMITENTE,"),
        QStringLiteral("       CASE WHEN T.CODIGO_REPRESENTANTE IS NOT NULL THEN CONCAT(T.CODIGO_REPRESENTANTE, ' - ', R.NOME) END RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("       CONCAT(T.CODIGO_EMPENHO, ' - ', EP.DESCRICAO) DESCRICAO_EMPENHO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_OBJETO_CUSTO IS NOT NULL THEN CONCAT(T.CODIGO_OBJETO_CUSTO, ' - ', OC.DESCRICAO) END DESCRICAO_OBJETO_CUSTO,"),
        QStringLiteral("       CASE WHEN T.ID_ESPECIE_COBRANCA IS NOT NULL THEN CONCAT(T.ID_ESPECIE_COBRANCA, ' - ', EC.DESCRICAO) END DESCRICAO_ESPECIE_COBRANCA,"),
        QStringLiteral("       CASE WHEN T.CODIGO_BANCO IS NOT NULL THEN CONCAT(T.CODIGO_BANCO, ' - ', B.NOME) END NOME_BANCO,"),
        QStringLiteral("       CASE WHEN CC.NUMERO_CONTA IS NOT NULL THEN CONCAT(CC.NUMERO_CONTA, ' - ', CC.NOME) END NOME_CONTA_CORRENTE,"),
        QStringLiteral("       CONCAT(I.CODIGO_INDICE, ' - ', I.DESCRICAO) DESCRICAO_INDICE,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO_TITULO,"),
        QStringLiteral("       SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO EP ON EP.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT D.SEQUENCIAL_TITULO_DESTINO FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER D"),
        QStringLiteral("                                        JOIN ORBEX_FIN.ITEM_CONVERSAO_RECEBER O ON O.SEQUENCIAL_CONVERSAO = D.SEQUENCIAL_CONVERSAO"),
        QStringLiteral("                                       WHERE O.SEQUENCIAL_TITULO_ORIGEM = :TITULO AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL)"),
        QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER DESC"),
    };
    // The formats are set after the opening because the fields are looked up in the opened result.
    // The detail sheet shows DisplayText, so this is where its amounts get two decimals and the
    // daily interest four.
    Q_TituloReceberGerado.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO_TITULO"})
            if (db::Field* f = d.FindField(QString::fromLatin1(c)))
                f->DisplayFormat = QStringLiteral(",0.00");
        if (db::Field* f = d.FindField(QStringLiteral("MORA_DIARIA")))
            f->DisplayFormat = QStringLiteral(",0.0000");
    };
    // Any row here means a boleto is stored for the title. That blocks the undo and chooses the
    // road taken by the print button.
    Q_VerificaBoleto.SQL = {QStringLiteral("SELECT ID_TITULO_RECEBER_BOLETO FROM ORBEX_FIN.TITULO_RECEBER_BOLETO"
                                           " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber")};
    Q_ParametrosPlugBoleto.SQL = TextoParametrosPlugBoleto(true);
    // The key is that of the generated title, not of the original one, so Q_TituloReceberGerado
    // has to be open with a row before this query is opened; otherwise the key passed is 0. The
    // base date is this machine's current date at midnight.
    Q_ParametrosPlugBoleto.BeforeOpen = [this](db::DataSet&) {
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(ChaveNovoTitulo());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    };
    Q_Obs_Banco.SQL = TextoObservacaoBancoPlugBoleto();
    // Bank and account come from the current row of Q_ParametrosPlugBoleto, so that query has to
    // be opened first. Without a row both parameters are null.
    Q_Obs_Banco.BeforeOpen = [this](db::DataSet&) {
        const bool linha = Q_ParametrosPlugBoleto.Active() && !Q_ParametrosPlugBoleto.IsEmpty();
        Q_Obs_Banco.ParamByName(QStringLiteral("BANCO"))
            .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
        Q_Obs_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value() : QVariant());
    };
    Q_SolicitaPlugBoleto.SQL = {QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM ORBEX_FIN.TITULO_RECEBER"),
                                QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER")};
    // Takes the key from the parameters row when there is one and falls back to the generated
    // title's key, so the query can also be opened by itself.
    Q_SolicitaPlugBoleto.BeforeOpen = [this](db::DataSet&) {
        const bool linha = Q_ParametrosPlugBoleto.Active() && !Q_ParametrosPlugBoleto.IsEmpty();
        Q_SolicitaPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER"))
            .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()
                            : QVariant(ChaveNovoTitulo()));
    };

    B_Gravar->OnClick = [this](ui::TObject* s) { B_GravarClick(s); };
    b_detalhe->OnClick = [this](ui::TObject* s) { b_detalheClick(s); };
    b_imprime->OnClick = [this](ui::TObject* s) { b_imprimeClick(s); };
    cxRadioGroupValor->OnClick = [this](ui::TObject* s) { cxRadioGroupValorClick(s); };
    edtEspecieCobranca->OnExit = [this](ui::TObject* s) { edtEspecieCobrancaExit(s); };
    edtBanco->OnEnter = [this](ui::TObject* s) { edtBancoEnter(s); };
    // The account edit shares the bank's enter handler: entering either one records the bank code
    // that edtBancoExit later passes on as the old one.
    edtContaCorrente->OnEnter = [this](ui::TObject* s) { edtBancoEnter(s); };
    edtBanco->OnExit = [this](ui::TObject* s) { edtBancoExit(s); };
    edtContaCorrente->OnExit = [this](ui::TObject* s) { edtContaCorrenteExit(s); };
    edtContaContabil->OnExit = [this](ui::TObject* s) { edtContaContabilExit(s); };
    b_conta_contabil->OnClick = [this](ui::TObject* s) { b_conta_contabilClick(s); };
    b_especie_cobranca->OnClick = [this](ui::TObject* s) { b_especie_cobrancaClick(s); };
    b_banco->OnClick = [this](ui::TObject* s) { b_bancoClick(s); };
    b_conta_corrente->OnClick = [this](ui::TObject* s) { b_conta_correnteClick(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() = default;

// Gives the main screen's own query, not a copy, so the values follow its current row. The main
// form has to exist while this dialog is in use, as the pointer is not tested.
db::Query& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Titulo() const { return F_Titulo_Receber_Novo->Q_Titulo_Receber; }

// The detail form may be absent, so callers test for null and then treat its settings as switched
// off.
TF_Titulo_Receber_Novo_Detalhe* TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Detalhe() const { return F_Titulo_Receber_Novo_Detalhe; }

// Key of the latest generated title, or 0 while the query is closed or empty. The 0 stands for "no
// title" and is not a key to work with.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ChaveNovoTitulo() const
{
    return Q_TituloReceberGerado.Active() && !Q_TituloReceberGerado.IsEmpty()
               ? Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat()
               : 0;
}

// The caption of B_Gravar is the form's state: B_GravarClick compares it with "&Desfazer" to
// choose between undoing and saving. Both places must keep exactly the same text, ampersand
// included. Detail and print are enabled only in the undo state, where a generated title exists.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::EstadoGravar(bool desfazer)
{
    B_Gravar->SetCaption(desfazer ? QStringLiteral("&Desfazer") : QStringLiteral("&Gravar"));
    b_detalhe->SetEnabled(desfazer);
    b_imprime->SetEnabled(desfazer);
}

// Closes before opening again so that the rows are read anew for the current original title.
// Callers then test IsEmpty to learn whether a generated title exists.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::AbreGerados()
{
    Q_TituloReceberGerado.Close();
    Q_TituloReceberGerado.ParamByName(QStringLiteral("TITULO")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
    Q_TituloReceberGerado.Open();
}

// Fills the form from the current title and starts in the save state, even if the title already
// has a generated one. The edits are set directly without their exit handlers, so the names shown
// are those carried by the title's row and the bank is not locked by the collection kind at this
// point.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(ui::TObject* Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    db::Query& t = Titulo();
    auto texto = [&t](const char* nome) { return t.FieldByName(QString::fromLatin1(nome)).AsString(); };
    lblCliente->SetCaption(texto("CODIGO_CLIENTE") + QStringLiteral(" - ") + texto("RAZAO_SOCIAL_CLIENTE"));
    edtContaContabil->SetText(texto("CODIGO_EMPENHO"));
    edtEspecieCobranca->SetText(texto("ID_ESPECIE_COBRANCA"));
    lblContaContabil->SetCaption(texto("DESCRICAO_EMPENHO"));
    lblEspecieCobranca->SetCaption(texto("DESCRICAO_ESPECIE_COBRANCA"));
    lblBanco->SetCaption(texto("NOME_BANCO"));
    lblContaCorrente->SetCaption(texto("NOME_CONTA_CORRENTE"));
    // A title with a correspondent bank proposes that bank and its account; any other proposes its
    // own. Number and key are taken from the same side, because the key is what is saved.
    if (t.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).IsNull()) {
        edtBanco->SetText(texto("CODIGO_BANCO"));
        edtContaCorrente->SetText(texto("NUMERO_CONTA"));
        v_sequencial_conta_corrente = t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat();
    } else {
        edtBanco->SetText(texto("BANCO_CORRESPONDENTE"));
        edtContaCorrente->SetText(texto("NUMERO_CONTA_CORRES"));
        v_sequencial_conta_corrente = t.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsFloat();
    }
    cxRadioGroupValor->SetItemIndex(1);
    // The click handler is called directly so that the value label is filled for this title as
    // soon as the form shows.
    cxRadioGroupValorClick(cxRadioGroupValor);
    const QDate hoje = DataHoraServidor().date();
    const QDate vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
    // The proposed due date is never in the past: a title due on the 10th and opened on the 15th
    // proposes the 15th, while one due on the 20th keeps the 20th.
    edtDataVencimento->SetDate(hoje > vencimento ? hoje : vencimento);
    v_numero_titulo = ProximoNumeroTitulo();
    edtTitulo->SetText(v_numero_titulo);
    EstadoGravar(false);
    B_Gravar->SetEnabled(true);
}

// Reads the title's number from the table by key and gives the free function a lookup bound to
// this title. If the key finds no row, the number is empty and the walk starts at "2". The leading
// :: in the call is needed, since the plain name would find this method.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ProximoNumeroTitulo()
{
    db::Query& t = Titulo();
    Q_NumeroTitulo.Close();
    Q_NumeroTitulo.ParamByName(QStringLiteral("CHAVE")).SetValue(t.FieldByName(QStringLiteral("CHAVE")).Value());
    Q_NumeroTitulo.Open();
    const QString numero = Q_NumeroTitulo.IsEmpty() ? QString() : Q_NumeroTitulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    return ::ProximoNumeroTitulo(numero, [this, &t](const QString& candidato) {
        Q_LocalizaTitulo.Close();
        Q_LocalizaTitulo.ParamByName(QStringLiteral("NUMERO")).SetAsString(candidato);
        // The three restricting values come from the original title under parameter names equal to
        // its field names, so the two sets of names have to stay the same.
        for (const char* c : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "SEQUENCIAL_ESPECIE_TITULO"})
            Q_LocalizaTitulo.ParamByName(QString::fromLatin1(c)).SetValue(t.FieldByName(QString::fromLatin1(c)).Value());
        Q_LocalizaTitulo.Open();
        return Q_LocalizaTitulo.IsEmpty() ? QString() : Q_LocalizaTitulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    });
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber) { return TipoRemessaTitulo(ATituloReceber); }

// Index 0 shows the open value and any other index the updated one. B_GravarClick makes the same
// split when it passes the value type, so label and saved value agree as long as both tests match.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(ui::TObject*)
{
    const char* campo = cxRadioGroupValor->ItemIndex() == 0 ? "VALOR_ABERTO" : "VALOR_ATUALIZADO";
    txtValor->SetCaption(db::FormatFloat(QStringLiteral("###,###,##0.00"), Titulo().FieldByName(QString::fromLatin1(campo)).AsFloat()));
}

// Number, name and key are cleared together. A key left behind would still be passed to the
// procedure while the edit looks empty.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrente()
{
    edtContaCorrente->SetText(QString());
    lblContaCorrente->SetCaption(QString());
    v_sequencial_conta_corrente = 0;
}

// Checks the typed account and shows its description, then warns and returns the focus when the
// account cannot be used. The search button calls this as well, so a picked account goes through
// the same checks.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(ui::TObject*)
{
    const QString codigo = edtContaContabil->Text().trimmed();
    if (codigo.isEmpty())
        return;
    // A code that is no number names no account.
    bool numero = false;
    const double valor = codigo.toDouble(&numero);
    // Text that is not a number becomes a null code, not 0, so it is looked up as no account at
    // all.
    const QVariant empenho = numero ? QVariant(valor) : QVariant();
    lblContaContabil->SetCaption(
        BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), {}, empenho).toString());
    TF_Titulo_Receber_Novo_Detalhe* detalhe = Detalhe();
    const int plano = detalhe != nullptr ? detalhe->plano_contas_unificado : 0;
    // The detail's own check runs only when its setting is 1, while any value other than 0 counts
    // as unified below. The pointer needs no second test, because plano is 0 when the detail form
    // is absent.
    if (plano == 1)
        detalhe->verifica_conta_contabil(valor);
    const bool unificado = plano != 0;
    receivables::SituacaoEmpenho situacao =
        receivables::SituacaoEmpenhoTitulo(empenho, Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), unificado);
    // Here only a leaf account is looked for: one with children is not found, and an
    // account not found reads as deactivated.
    if (situacao == receivables::SituacaoEmpenho::NaoUltimoNivel)
        situacao = receivables::SituacaoEmpenho::Desativado;
    // An empty text means there is nothing to refuse; any other text is the warning to show.
    const QString recusa = receivables::AvisoEmpenhoTitulo(situacao, unificado, codigo);
    if (recusa.isEmpty())
        return;
    avisaComplementar(recusa);
    if (edtContaContabil->CanFocus())
        edtContaContabil->SetFocus();
}

// A collection kind can dictate the bank. Type "CO", on a title without a correspondent bank,
// fills the kind's bank and locks the edit and its search; a kind of another type, or an unknown
// code, unlocks them. An empty code returns early and leaves bank and lock as they were.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(ui::TObject*)
{
    const QString codigo = edtEspecieCobranca->Text().trimmed();
    if (codigo.isEmpty()) {
        lblEspecieCobranca->SetCaption(QStringLiteral("< Todos >"));
        return;
    }
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO FROM ORBEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :CODIGO")};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q.Open();
    lblEspecieCobranca->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // The account is cleared before the bank is handled, because edtBancoExit may offer a new
    // account that clearing afterwards would wipe out. This happens on each exit with a code, even
    // if the code did not change.
    LimpaContaCorrente();
    const bool fixa = !q.IsEmpty() && q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO") &&
                      Titulo().FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).IsNull();
    if (fixa) {
        edtBanco->SetText(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
        edtBancoExit(edtBanco);
        // Records the bank just filled as the old one, so that the next exit compares against it
        // and not against the bank that stood here before.
        edtBancoEnter(edtBanco);
    }
    edtBanco->SetEnabled(!fixa);
    b_banco->SetEnabled(!fixa);
    edtBanco->SetColor(fixa ? ui::clBtnFace : ui::clWhite);
}

// Keeps the bank code as it is on entry; an empty or non-numeric text counts as 0.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(ui::TObject*)
{
    const QString texto = edtBanco->Text().trimmed();
    OldCodBanco = texto.isEmpty() ? 0 : texto.toDouble();
}

// Shows the bank's name and takes the account offered for that bank, if there is one. An empty,
// zero or non-numeric code clears the name and NewCodBanco but leaves the account fields alone. An
// unknown bank brings a warning without moving the focus; saving tests the bank again.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(ui::TObject*)
{
    const QString texto = edtBanco->Text().trimmed();
    if (texto.isEmpty() || texto.toDouble() == 0) {
        NewCodBanco = 0;
        lblBanco->SetCaption(QString());
        return;
    }
    const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, texto.toDouble());
    if (nome.isNull()) {
        avisaComplementar(QStringLiteral("Banco inválido! Verifique!"));
        return;
    }
    lblBanco->SetCaption(nome.toString());
    NewCodBanco = texto.toDouble();
    TF_Titulo_Receber_Novo_Detalhe* detalhe = Detalhe();
    // Both the new and the old code are passed, so OldCodBanco has to be recorded before this
    // runs. When no account is offered, number, name and key stay as they are.
    const auto conta = receivables::ContaOferecidaPeloBanco(NewCodBanco, OldCodBanco, Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                                                            detalhe != nullptr && detalhe->nUtilizaEmpresaLocal == 1);
    if (!conta)
        return;
    // The name shown is the offered account's, not the one the edit held before.
    edtContaCorrente->SetText(conta->numero);
    v_sequencial_conta_corrente = conta->sequencial.toDouble();
    lblContaCorrente->SetCaption(conta->nome);
}

// Resolves the typed number to the account key within the bank in the edit. An empty number or "0"
// means no account, and a number unknown to that bank gives key 0 and a blank name. The key
// matters more than the text, since it is what the procedure receives.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(ui::TObject*)
{
    try {
        const QString numero = edtContaCorrente->Text().trimmed();
        if (numero.isEmpty() || numero == QLatin1String("0")) {
            v_sequencial_conta_corrente = 0;
            lblContaCorrente->SetCaption(QString());
            return;
        }
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME FROM ORBEX_FIN.CONTA_CORRENTE C"),
                 QStringLiteral("  JOIN ORBEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                 QStringLiteral(" WHERE C.NUMERO_CONTA = :NUMERO AND A.CODIGO_BANCO = :BANCO ORDER BY C.SEQUENCIAL_CONTA_CORRENTE")};
        q.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
        q.ParamByName(QStringLiteral("BANCO")).SetAsFloat(edtBanco->Text().trimmed().toDouble());
        q.Open();
        // A number can belong to several accounts of one bank, in different agencies for example,
        // and then it does not identify one.
        if (q.RecordCount() >= 2) {
            // The account is never taken by a guess: until it is picked in the search, the
            // number names none.
            avisaComplementar(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"));
            const QVariant escolhida = pesquisaContaCorrente(5);
            if (escolhida.isNull()) {
                LimpaContaCorrente();
                return;
            }
            v_sequencial_conta_corrente = escolhida.toDouble();
            lblContaCorrente->SetCaption(BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                                    QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, escolhida)
                                             .toString());
            return;
        }
        v_sequencial_conta_corrente = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat();
        lblContaCorrente->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME")).AsString());
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        LimpaContaCorrente();
    }
}

// Saves or undoes, depending on the button's caption. Both roads run one procedure inside a
// transaction, then reopen the generated titles and judge the outcome by what is found there.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(ui::TObject*)
{
    db::Query& t = Titulo();
    const double origem = t.FieldByName(QStringLiteral("CHAVE")).AsFloat();
    if (B_Gravar->Caption() == QLatin1String("&Desfazer")) {
        if (ui::MessageDlg(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            return;
        // The undo is refused once a boleto is stored for the generated title. The check uses the
        // generated title's key, while the procedure below receives the original title's key.
        Q_VerificaBoleto.Close();
        Q_VerificaBoleto.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(ChaveNovoTitulo());
        Q_VerificaBoleto.Open();
        if (!Q_VerificaBoleto.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Operação não permitida o boleto já foi impresso!"), ui::MsgDlgType::Error, ui::mbOK);
            return;
        }
        {
            db::Transaction transacao(db::Data_Base());
            db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fin.pkg_titulo_receber__exclui_titulo_complementar"));
            proc.AddParam(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(origem);
            proc.ExecProc();
            transacao.Commit();
        }
        AbreGerados();
        // Success is told only when no generated title is left. If one remains, the form stays in
        // the undo state and detail and print stay available.
        if (Q_TituloReceberGerado.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Conversão desfeita com sucesso!"), ui::MsgDlgType::Information, ui::mbOK);
            EstadoGravar(false);
        }
        return;
    }
    const QString banco = edtBanco->Text().trimmed();
    // The emptiness test comes first, so an empty text is not looked up as bank 0. The test is
    // repeated here because the exit handler warns about an unknown bank but does not hold the
    // user there.
    if (banco.isEmpty() ||
        BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"), {}, banco.toDouble()).isNull()) {
        avisaComplementar(QStringLiteral("Banco inválido! Verifique!"));
        if (edtBanco->CanFocus())
            edtBanco->SetFocus();
        return;
    }
    {
        // The account number has to belong to the typed bank. RESTRINGE = 1 also demands that the
        // account belong to the title's local company, while 0 switches that part of the condition
        // off; pesquisaContaCorrente applies the same rule, so the accounts it lists can pass
        // here.
        db::Query conta(db::Data_Base());
        conta.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_FIN.CONTA_CORRENTE C JOIN ORBEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                     QStringLiteral(" WHERE C.NUMERO_CONTA = :NUMERO AND A.CODIGO_BANCO = :BANCO"),
                     QStringLiteral("   AND (:RESTRINGE = 0 OR ORBEX_FIN.PERTENCE_EMPRESA(C.CODIGO_EMPRESA, :EMPRESA))")};
        conta.ParamByName(QStringLiteral("NUMERO")).SetAsString(edtContaCorrente->Text().trimmed());
        conta.ParamByName(QStringLiteral("BANCO")).SetAsFloat(banco.toDouble());
        conta.ParamByName(QStringLiteral("RESTRINGE")).SetAsInteger(Detalhe() != nullptr && Detalhe()->nUtilizaEmpresaLocal == 1 ? 1 : 0);
        conta.ParamByName(QStringLiteral("EMPRESA")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        conta.Open();
        if (conta.IsEmpty()) {
            avisaComplementar(QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"));
            if (edtContaCorrente->CanFocus())
                edtContaCorrente->SetFocus();
            return;
        }
    }
    {
        db::Transaction transacao(db::Data_Base());
        db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fin.pkg_titulo_receber__gera_titulo_complementar"));
        proc.AddParam(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(origem);
        proc.AddParam(QStringLiteral("p_numero_titulo")).SetAsString(edtTitulo->Text());
        // An empty edit is passed as null, which differs from code 0; the same holds for the
        // collection kind on the next parameter.
        proc.AddParam(QStringLiteral("p_conta_contabil")).SetValue(edtContaContabil->Text().trimmed().isEmpty() ? QVariant() : QVariant(edtContaContabil->Text().trimmed().toDouble()));
        proc.AddParam(QStringLiteral("p_especie_cobranca")).SetValue(edtEspecieCobranca->Text().trimmed().isEmpty() ? QVariant() : QVariant(edtEspecieCobranca->Text().trimmed().toDouble()));
        proc.AddParam(QStringLiteral("p_banco")).SetAsFloat(banco.toDouble());
        // The procedure gets the account's key, not the number tested above. Code that changes the
        // number in the edit therefore has to set v_sequencial_conta_corrente too.
        proc.AddParam(QStringLiteral("p_conta_corrente")).SetAsFloat(v_sequencial_conta_corrente);
        proc.AddParam(QStringLiteral("p_data_vencimento")).SetAsDateTime(QDateTime(edtDataVencimento->Date(), QTime(0, 0)));
        proc.AddParam(QStringLiteral("p_origem_processo")).SetAsString(v_origem_processo);
        // Index 0 sends "VA" and any other index "VT", the same split that chose the value on the
        // label.
        proc.AddParam(QStringLiteral("p_tipo_valor")).SetAsString(cxRadioGroupValor->ItemIndex() == 0 ? QStringLiteral("VA") : QStringLiteral("VT"));
        proc.ExecProc();
        transacao.Commit();
    }
    AbreGerados();
    // Without a generated title there is no success message, and the button stays on save so that
    // the user can try again.
    if (Q_TituloReceberGerado.IsEmpty())
        return;
    ui::MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") +
                       Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString(),
                   ui::MsgDlgType::Information, ui::mbOK);
    EstadoGravar(true);
}

// Reads the generated title again before showing it, so the sheet has the current data and nothing
// opens if the title has meanwhile been undone. The sheet takes its texts while it is being built
// and does not need the query afterwards.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(ui::TObject*)
{
    if (!b_detalhe->Enabled())
        return;
    AbreGerados();
    if (Q_TituloReceberGerado.IsEmpty())
        return;
    auto* folha = new TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(this, Q_TituloReceberGerado);
    folha->ShowModal();
    folha->Release();
}

// Chooses one of three roads. A stored boleto with a web-service remittance type is included and
// printed through the service; a stored boleto of any other type is printed by the generation
// form; without a stored boleto the dialog for a new one opens. The generated title is read again
// first, and without one nothing is printed.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(ui::TObject*)
{
    if (!b_imprime->Enabled())
        return;
    TF_Titulo_Receber_Novo_Detalhe* detalhe = Detalhe();
    // The company's sales parameters are loaded before the road is chosen. Only the dialog road
    // reads them, for the option on the document value.
    if (detalhe != nullptr) {
        detalhe->Q_ParametrosVenda.Close();
        detalhe->Q_ParametrosVenda.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        detalhe->Q_ParametrosVenda.Open();
    }
    AbreGerados();
    if (Q_TituloReceberGerado.IsEmpty())
        return;
    const double novo = ChaveNovoTitulo();
    Q_VerificaBoleto.Close();
    Q_VerificaBoleto.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(novo);
    Q_VerificaBoleto.Open();
    if (!Q_VerificaBoleto.IsEmpty() && RemessaPlugBoleto(TipoParametrizacao(novo))) {
        // The order of these openings matters: the bank remark takes its bank and account from the
        // parameters row. Closing first makes the opening events run again and pick up the present
        // key.
        Q_ParametrosPlugBoleto.Close();
        Q_ParametrosPlugBoleto.Open();
        Q_Obs_Banco.Close();
        Q_Obs_Banco.Open();
        IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
        // Opened only after the inclusion, so that ID_INTEGRACAO_PLUGBOLETO is read as it stands
        // after that step.
        Q_SolicitaPlugBoleto.Close();
        Q_SolicitaPlugBoleto.Open();
        ImprimirLotePlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
        return;
    }
    if (!Q_VerificaBoleto.IsEmpty()) {
        // The form is handed back through Free by the deleter, also when printing throws. The
        // company comes from the original title's row, the key from the generated one.
        std::unique_ptr<TF_eDocImpressaoBoleto, void (*)(TF_eDocImpressaoBoleto*)> geracao(ui::Create<TF_eDocImpressaoBoleto>(this),
                                                                                           [](TF_eDocImpressaoBoleto* f) { f->Free(); });
        geracao->Empresa = Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
        geracao->ImprimeBoletoGerado(novo, true);
        return;
    }
    // The dialog exists before the approval test below, so the deleter is what releases it when
    // that test returns early.
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto, void (*)(TF_Titulo_Receber_Novo_Detalhe_Boleto*)> dialogo(
        ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this), [](TF_Titulo_Receber_Novo_Detalhe_Boleto* f) { f->Release(); });
    const db::Field& correspondente = Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    // The correspondent account takes precedence over the title's own account when the title has
    // one.
    const qint64 conta = correspondente.IsNull() ? Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger()
                                                 : correspondente.AsInteger();
    if (!BoletoHomologado(Q_TituloReceberGerado.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), conta,
                          Q_TituloReceberGerado.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger()))
        return;
    // Title and value option are set before ShowModal. The option is offered only if the detail
    // form exists, its parameters have a row and DESCONTO_ABATIMENTO_BOLETO is 1; in every other
    // case it is switched off.
    dialogo->setSequencialTitulo(novo);
    dialogo->habilitaOpcaoValorDocumento(detalhe != nullptr && !detalhe->Q_ParametrosVenda.IsEmpty() &&
                                         detalhe->Q_ParametrosVenda.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1);
    dialogo->ShowModal();
}

// Searches the accounts of the bank now in the edit and returns the chosen column, counted from 1;
// column 5 is the account key. Callers read a null as nothing picked. An empty bank is searched as
// 0. The order is by number and then by key, so accounts sharing a number keep a fixed order.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno)
{
    return receivables::PesquisaReceber(
        {QStringLiteral("SELECT CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", B.NOME \"Banco\", AG.NOME \"Agência\","),
         QStringLiteral("       CC.SEQUENCIAL_CONTA_CORRENTE \"ID\""),
         QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE CC"),
         QStringLiteral("  JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
         QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
         QStringLiteral(" WHERE AG.CODIGO_BANCO = :BANCO AND UPPER(CC.NOME) LIKE :wordsearch"),
         QStringLiteral("   AND (:EMPRESA_LOCAL = 0 OR ORBEX_FIN.PERTENCE_EMPRESA(CC.CODIGO_EMPRESA, :EMPRESA))"),
         QStringLiteral(" ORDER BY 1, 5")},
        colunaRetorno, true,
        {{QStringLiteral("BANCO"), edtBanco->Text().trimmed().toDouble()},
         {QStringLiteral("EMPRESA_LOCAL"), Detalhe() != nullptr && Detalhe()->nUtilizaEmpresaLocal == 1 ? 1 : 0},
         {QStringLiteral("EMPRESA"), Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()}});
}

// A null means nothing was picked and leaves the edit as it was; a picked code then runs the exit
// handler, which fills the description and may refuse the account.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_conta_contabilClick(ui::TObject*)
{
    const QVariant codigo = receivables::PesquisaEmpenhoTitulo(Detalhe() != nullptr && Detalhe()->plano_contas_unificado == 1,
                                                               Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    if (codigo.isNull())
        return;
    edtContaContabil->SetText(codigo.toString());
    edtContaContabilExit(edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_especie_cobrancaClick(ui::TObject*)
{
    const QVariant codigo = receivables::PesquisaReceber(
        {QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_FIN.ESPECIE_COBRANCA"),
         QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :wordsearch ORDER BY 1")},
        1, true);
    if (codigo.isNull())
        return;
    edtEspecieCobranca->SetText(codigo.toString());
    // Running the exit handler also clears the account and may fill and lock the bank, just as if
    // the code had been typed.
    edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_bancoClick(ui::TObject*)
{
    const QVariant codigo = receivables::PesquisaReceber(
        {QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORBEX_FIN.BANCO WHERE UPPER(NOME) LIKE :wordsearch ORDER BY 1")},
        2, true);
    if (codigo.isNull())
        return;
    edtBanco->SetText(codigo.toString());
    // The exit handler compares the picked bank with the code recorded when the bank or account
    // edit was last entered, and may replace the account.
    edtBancoExit(edtBanco);
}

// Starts from the key and fetches number and name by it, so an account whose number is shared is
// still taken exactly. The account's exit handler is not called, because it would look the number
// up again and could ask a second time.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_conta_correnteClick(ui::TObject*)
{
    const QVariant chave = pesquisaContaCorrente(5);
    if (chave.isNull())
        return;
    v_sequencial_conta_corrente = chave.toDouble();
    edtContaCorrente->SetText(BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                         QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, chave)
                                  .toString());
    lblContaCorrente->SetCaption(BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                            QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, chave)
                                     .toString());
}

// Closes the three queries of the web-service road. Q_TituloReceberGerado is not among them and
// stays open after the form closes.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesPlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    Q_Obs_Banco.Close();
    Q_SolicitaPlugBoleto.Close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(ui::TObject*, ui::TCloseAction&) { fechaQueriesPlugBoleto(); }

// Builds a caption and a value label for each entry of the table, reading the current row of
// titulo, which has to be open and on the wanted title. The texts are taken once, so later changes
// in the data set do not reach the sheet.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget* owner, db::DataSet& titulo)
    : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"))
{
    SetCaption(QStringLiteral("Detalhes Título Receber"));
    SetClientSize(760, 420);
    struct Item {
        const char* titulo;
        const char* campo;
    };
    // The order here is the order on screen, left to right and then down, so inserting an entry
    // shifts all those after it. The field names also form the labels' object names and should not
    // repeat.
    static const Item itens[] = {
        {"Chave", "SEQUENCIAL_TITULO_RECEBER"},      {"Empresa Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
        {"Empresa", "RAZAO_SOCIAL_EMPRESA"},         {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
        {"Número", "NUMERO_TITULO"},                 {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
        {"Emitente", "EMITENTE"},                    {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
        {"Conta Contábil", "DESCRICAO_EMPENHO"},     {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"},
        {"Banco", "NOME_BANCO"},                     {"Objeto Custo", "DESCRICAO_OBJETO_CUSTO"},
        {"Conta Corrente", "NOME_CONTA_CORRENTE"},   {"Emissão", "DATA_EMISSAO"},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"}, {"Vencimento", "DATA_VENCIMENTO"},
        {"Moeda", "DESCRICAO_INDICE"},               {"Valor", "VALOR"},
        {"Multa", "MULTA"},                          {"Mora Diária", "MORA_DIARIA"},
        {"Desconto", "DESCONTO"},                    {"Abatimento", "ABATIMENTO"},
        {"Valor Atualizado", "VALOR_ATUALIZADO_TITULO"}, {"Nosso Número", "NUMERO_TITULO_BANCO"},
        {"Observação", "DESC_OBSERVACAO"},
    };
    int i = 0;
    for (const Item& item : itens) {
        // Entry 4, the title number, goes to column 0 and row 2, at left 12 and top 106. The last
        // of the 25 entries has row 12 and top 386, just inside the height of 420, so another row
        // would need a taller form.
        const int coluna = i % 2;
        const int linha = i / 2;
        const int esquerda = 12 + coluna * 374;
        const int topo = 50 + linha * 28;
        // The captions hold accented letters and are read as UTF-8, while the field names are
        // plain ASCII and can go through Latin-1.
        forms::CriaRotulo(this, QStringLiteral("Label_%1").arg(item.campo), QString::fromUtf8(item.titulo), esquerda, topo);
        db::Field* f = titulo.FindField(QString::fromLatin1(item.campo));
        // DisplayText applies the formats set when the query was opened. A field missing from the
        // data set leaves an empty value beside its caption instead of failing.
        auto* valor = forms::CriaRotulo(this, QStringLiteral("Valor_%1").arg(item.campo), f == nullptr ? QString() : f->DisplayText(),
                                        esquerda + 130, topo);
        valor->SetWidth(236);
        ++i;
    }
}
