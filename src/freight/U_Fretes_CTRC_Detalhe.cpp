/*
 * Edits one road freight bill on the list's own dataset and gives it its number. The constructor
 * builds three pages of controls bound to DS_Fretes, which has no dataset until FormShow hands it
 * MainTable, opens the company's parameters and either fills a new bill or the captions of a
 * stored one. Leaving a field runs its look-up, which rewrites captions and, when editavel()
 * allows, copies values into the bill; price, weight and charges pass through PrecoFreteExit,
 * ValorFreteEnter and Calcula_Total into value, base and total. The searches write the chosen key
 * and then mostly run the same exit handlers. On commit, confirmaNumero takes the numbering lock
 * and refuses a number that another bill of the same scope holds.
 */
#include "src/freight/U_Fretes_CTRC_Detalhe.h"

#include <cmath>
#include <initializer_list>

#include <QDate>
#include <QLocale>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/freight/FreteCalculo.h"
#include "src/freight/FreteConsulta.h"

// Points to the form built last: the constructor sets it, and OnDestroy or the destructor clears
// it only while it still points to the form going away, so a newer editor's pointer survives the
// end of an older one.
TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe = nullptr;

namespace fretes_ctrc_detalhe {

// Bills are numbered under one lock, the one the generation from a shipping list takes.
const QString kTravaNumeracao = QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('orbex_pec.frete_ctrc.numero_ctrc'))");

// The bills that share a company's numbering: the company's own (numbering per company,
// or electronic bills in production, numbered by the company) or those of every company
// that shares the numbering.
const QString kEscopoNumeracao = QStringLiteral(
    " (( (COALESCE(CAST(:CONTROLA AS NUMERIC), 0) = 1"
    "     OR (COALESCE(CAST(:UTILIZA_CTE AS NUMERIC), 0) = 1 AND COALESCE(CAST(:AMBIENTE AS NUMERIC), 0) = 1))"
    "    AND F.CODIGO_EMPRESA = :EMPRESA)"
    "  OR (COALESCE(CAST(:CONTROLA AS NUMERIC), 0) <> 1"
    "     AND NOT (COALESCE(CAST(:UTILIZA_CTE AS NUMERIC), 0) = 1 AND COALESCE(CAST(:AMBIENTE AS NUMERIC), 0) = 1)"
    "     AND F.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORBEX_VEN.PARAMETROS P WHERE COALESCE(P.CONTROLA_CTRC_EMPRESA, 0) = 0)))");

// Binds the four parameters that kEscopoNumeracao names, so any statement that embeds that scope
// must be bound here before it opens. A null setting is allowed: the scope casts it to NUMERIC,
// which gives the untyped null a type, and COALESCE then reads it as 0, meaning numbering is
// shared and electronic bills are off.
void fcdLiga(db::Query& q, const NumeracaoFreteCTRC& n) {
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(n.Empresa);
    q.ParamByName(QStringLiteral("CONTROLA")).SetValue(n.ControlaEmpresa);
    q.ParamByName(QStringLiteral("UTILIZA_CTE")).SetValue(n.UtilizaCte);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetValue(n.Ambiente);
}

ui::TLabel* fcdRotulo(QWidget* pai, const QString& nome, const char* caption, int left, int top) {
    return forms::CriaRotulo(pai, nome, QString::fromUtf8(caption), left, top);
}

// A caption for looked-up text. Autosize is off and the bounds are set again so that a long name
// stays within its width and does not run over the control beside it; it starts empty until an
// exit handler fills it.
ui::TLabel* fcdValor(QWidget* pai, const char* nome, int left, int top, int width) {
    ui::TLabel* l = forms::CriaRotulo(pai, QString::fromLatin1(nome), {}, left, top);
    l->SetAutoSize(false);
    l->SetBounds(left, top, width, 16);
    l->SetFontStyle(ui::fsBold);
    return l;
}

// The field name given here is more than the binding: ControleDoCampo finds a control by it, and
// the entity and city searches write their choice to it.
ui::TDBNumEdit* fcdNumero(QWidget* pai, const char* nome, const char* campo, int left, int top, int width, int decimais) {
    auto* e = new ui::TDBNumEdit(pai, QString::fromLatin1(nome));
    e->SetBounds(left, top, width, 21);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetDecimalPlaces(decimais);
    // Codes show as typed, amounts with their thousands.
    e->SetDisplayFormat(decimais == 0 ? QStringLiteral("0") : decimais == 3 ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00"));
    // The format knows three cases: 0 decimals gives a plain code, 3 gives weights and volumes,
    // and any other count falls to two decimals. A call with 4 would therefore still display two.
    return e;
}

// Captions and stored values pair by position, so `itens` and `valores` must have the same length
// and order. One column per caption puts the options on a single row.
ui::TDBRadioGroup* fcdRadio(QWidget* pai, const char* nome, const char* caption, const char* campo, const QStringList& itens,
                         const QStringList& valores, int left, int top, int width, int height) {
    auto* g = new ui::TDBRadioGroup(pai, QString::fromLatin1(nome));
    g->SetBounds(left, top, width, height);
    g->SetCaption(QString::fromUtf8(caption));
    g->SetColumns(static_cast<int>(itens.size()));
    g->SetItems(itens);
    g->SetValues(valores);
    g->SetDataField(QString::fromLatin1(campo));
    return g;
}

ui::TGroupBox* fcdCaixa(QWidget* pai, const char* nome, const char* caption, int left, int top, int width, int height) {
    auto* g = new ui::TGroupBox(pai, QString::fromLatin1(nome));
    g->SetBounds(left, top, width, height);
    g->SetCaption(QString::fromUtf8(caption));
    return g;
}

bool fcdVazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }
bool fcdVazioOuZero(const QVariant& v) { return fcdVazio(v) || v.toDouble() == 0; }

void fcdInforma(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Information, ui::mbOK); }
void fcdErro(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); }

// Moves the focus only when the control can take it. The handlers call this while the form is
// still loading or while the control is disabled or on another page, and then the call simply does
// nothing. A null control is accepted as well, which MostraCampo relies on.
void fcdFoca(ui::TForm& form, ui::TControl* c) {
    if (c != nullptr && forms::PodeReceberFoco(form, c)) c->SetFocus();
}

}  // namespace fretes_ctrc_detalhe
using namespace fretes_ctrc_detalhe;

// The statement is shared by both ProximoNumeroCTRC overloads, and the table must keep the alias F
// because the embedded scope names it. Companies 1 and 2 sharing their numbering, with highest
// numbers 120 and 134, both get 135 next; company 3 with its own numbering and a highest of 40
// gets 41. With no bill in the scope the result is 0 + 1 = 1.
QStringList SqlNumeroCTRC() {
    // Electronic bills in production take the CT-e number of the database; every other
    // set-up (homologation, CT-e off, no environment) the highest number plus one.
    return {QStringLiteral("SELECT CASE WHEN COALESCE(CAST(:UTILIZA_CTE AS NUMERIC), 0) = 1 AND COALESCE(CAST(:AMBIENTE AS NUMERIC), 0) = 1"),
            QStringLiteral("            THEN ORBEX_MAT.GERAR_NUMERO_CTE(:EMPRESA)"),
            QStringLiteral("            ELSE (SELECT COALESCE(MAX(F.NUMERO_CTRC), 0) + 1 FROM ORBEX_PEC.FRETE_CTRC F WHERE") + kEscopoNumeracao +
                QStringLiteral(") END NUMERO")};
}

// For callers without a prepared query: it builds one for this single call and leaves the work to
// the overload below.
double ProximoNumeroCTRC(const NumeracaoFreteCTRC& n) {
    db::Query q(db::Data_Base());
    q.SQL = SqlNumeroCTRC();
    return ProximoNumeroCTRC(q, n);
}

// Expects a query holding the text of SqlNumeroCTRC. It is closed first so that the new parameters
// take effect on a fresh read, and closed again afterwards so that no old result lingers. In the
// highest-plus-one case nothing is reserved: two editors open at once can propose the same number,
// and NumeroCTRCEmUso settles it when they save.
double ProximoNumeroCTRC(db::Query& q, const NumeracaoFreteCTRC& n) {
    q.Close();
    fcdLiga(q, n);
    q.Open();
    // No row or a null number starts the numbering at 1.
    const double numero = q.IsEmpty() || q.Fields(0).IsNull() ? 1 : q.Fields(0).AsFloat();
    q.Close();
    return numero;
}

// Tells whether another bill of the same numbering scope holds `numero`. `idFrete` is the bill
// being saved and is left out of the count, so saving bill 57 again with its own number 120 is not
// a conflict. A null id becomes -1, which excludes no ordinary key.
bool NumeroCTRCEmUso(const NumeracaoFreteCTRC& n, const QVariant& numero, const QVariant& idFrete) {
    // The lock comes before the count. It is a transaction-level advisory lock, held until commit
    // or rollback, so this must run in the transaction that saves the bill; a second session waits
    // here and then counts with the first one's bill already visible. Counting first would let two
    // sessions both find the number free.
    db::Query trava(db::Data_Base());
    trava.SQL = {kTravaNumeracao};
    trava.Open();
    trava.Close();
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT COUNT(*) FROM ORBEX_PEC.FRETE_CTRC F"),
             QStringLiteral(" WHERE F.NUMERO_CTRC = :NUMERO AND F.ID_FRETE_CTRC <> COALESCE(CAST(:ID_FRETE_CTRC AS NUMERIC), -1) AND") +
                 kEscopoNumeracao};
    fcdLiga(q, n);
    q.ParamByName(QStringLiteral("NUMERO")).SetValue(numero);
    q.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(idFrete);
    q.Open();
    // One match is enough to refuse, so numbers already repeated among older bills are reported
    // the same way.
    const bool emUso = q.Fields(0).AsInteger() > 0;
    q.Close();
    return emUso;
}

// Prepares the statements, builds the pages and wires the handlers, but reads no bill: MainTable
// is not touched until FormShow. Most of the queries serve as holders of SQL text, which the
// handlers pass to freight::PrimeiraLinha and read back by column position, so reordering a SELECT
// list here means changing the indexes in the handlers too.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Fretes_CTRC_Detalhe")),
      Q_Parametros(db::Data_Base()),
      Q_NumeroCTRC(db::Data_Base()),
      Q_Parametro_Categoria(db::Data_Base()),
      Q_PrecoFrete(db::Data_Base()),
      Q_NaturezaOperacaoFrete(db::Data_Base()),
      Q_ProdutosTransportados(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_Propriedade(db::Data_Base()),
      Q_Cidade(db::Data_Base()),
      Q_Veiculo(db::Data_Base()) {
    // Published before the controls exist, so code reached through the global during construction
    // would see a form only partly built.
    F_Fretes_CTRC_Detalhe = this;
    SetCaption(QStringLiteral("Detalhes Fretes"));
    SetClientSize(800, 640);

    // The one query kept open while the form is shown. AbreParametros opens it, and numeracao,
    // IniciaNovoFrete, Calcula_Total and B_InsereObservacaoClick read its row; an empty result is
    // tolerated by each of them.
    Q_Parametros.SQL = {
        QStringLiteral("SELECT P.SERIE_CTE, P.UTILIZA_CTE, P.IDENTIFICACAO_AMBIENTE_CTE, P.CONTROLA_CTRC_EMPRESA, P.OBSERVACAO_CTRC,"),
        QStringLiteral("       P.ICMS_PAGO_TOMADOR, P.CATEGORIA_FRETE_SAIDA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // Gives the series for bills that are not numbered as electronic ones in production. The inner
    // join yields no row when the company has no outgoing freight category, and IniciaNovoFrete
    // then falls back to a fixed series.
    Q_Parametro_Categoria.SQL = {
        QStringLiteral("SELECT C.SERIE FROM ORBEX_VEN.CATEGORIA_PEDIDO C"),
        QStringLiteral("  JOIN ORBEX_VEN.PARAMETROS P ON P.CATEGORIA_FRETE_SAIDA = C.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // PrecoFreteExit reads by position: 0 the price, 1 the toll (null already turned to 0), 2 the
    // description, 3 the freight type. The company is part of the condition, so a price code
    // belonging to another company counts as not found.
    Q_PrecoFrete.SQL = {
        QStringLiteral("SELECT P.VALOR_FRETE, COALESCE(P.VALOR_PEDAGIO, 0) VALOR_PEDAGIO, P.COMPLEMENTO_CIDADE, P.TIPO_FRETE"),
        QStringLiteral("  FROM ORBEX_PEC.PRECO_FRETE P WHERE P.ID_PRECO_FRETE = :ID_PRECO_FRETE AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // One row per pair of states, sender first, so SP to MG and MG to SP are separate set-ups.
    // Frete_Natureza_Operacao takes column 0; the left joins keep the row even when a state has no
    // region.
    Q_NaturezaOperacaoFrete.SQL = {
        QStringLiteral("SELECT N.CODIGO_NATUREZA_OPERACAO, ER.CODIGO_REGIAO_UF REGIAO_REMETENTE, ED.CODIGO_REGIAO_UF REGIAO_DESTINATARIO"),
        QStringLiteral("  FROM ORBEX_VEN.NATUREZA_OPERACAO_FRETE N"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.ESTADO ER ON ER.UF = N.UF_REMETENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.ESTADO ED ON ED.UF = N.UF_DESTINATARIO"),
        QStringLiteral(" WHERE N.UF_REMETENTE = :UF_REMETENTE AND N.UF_DESTINATARIO = :UF_DESTINATARIO")};
    // The conservation types of the products of the transported invoice, chosen by its
    // key when the bill has one, else by its number in the bill's company.
    Q_ProdutosTransportados.SQL = {
        QStringLiteral("SELECT DISTINCT PR.TIPO_CONSERVACAO FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE PR.TIPO_CONSERVACAO IN ('RESFRIADO', 'CONGELADO')"),
        QStringLiteral("   AND (NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("        OR (CAST(:SEQUENCIAL_NOTA_SAIDA AS NUMERIC) IS NULL AND NS.NOTA_SAIDA = :NOTA_SAIDA AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA))"),
        QStringLiteral(" ORDER BY PR.TIPO_CONSERVACAO")};
    // Positions used by the handlers: 0 name, 1 street and number, 2 city, 3 state, 4 CPF/CNPJ, 5
    // state registration, 6 entity type. The entity's own state wins and the state of its postal
    // code's city fills in when it is null; the left joins keep an entity whose postal code is
    // unknown.
    Q_Entidade.SQL = {
        QStringLiteral("SELECT E.NOME, TRIM(COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '')) ENDERECO, CI.DESCRICAO CIDADE,"),
        QStringLiteral("       COALESCE(E.UF, CI.UF) UF, E.CPF_CNPJ, E.RG_INSCRICAO, E.TIPO_ENTIDADE"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE E"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = E.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"),
        QStringLiteral(" WHERE E.ID_ENTIDADE = :ID_ENTIDADE")};
    // Positions: 0 description, 1 city, 2 state, 3 CPF/CNPJ, 4 producer registration. The
    // property's own CNPJ comes first and the owner's document stands in when it has none. There
    // is no street column, so the description takes the place of the address in both handlers.
    Q_Propriedade.SQL = {
        QStringLiteral("SELECT P.DESCRICAO, CI.DESCRICAO CIDADE, CI.UF, COALESCE(P.CNPJ_PROPRIEDADE, E.CPF_CNPJ) CPF_CNPJ, P.INSCRICAO_PRODUTOR"),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL P"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = P.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"),
        QStringLiteral(" WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE")};
    Q_Cidade.SQL = {QStringLiteral("SELECT DESCRICAO, UF FROM ORBEX_FIN.CIDADE WHERE ID_CIDADE = :ID_CIDADE")};
    // Positions: 0 description, 1 make, 2 plate, 3 plate state, 4 trailer plate. SUBSTR cuts the
    // description to 30 characters and the make to 15 before they reach the bill's fields.
    Q_Veiculo.SQL = {
        QStringLiteral("SELECT SUBSTR(ORBEX_FRO.DESCRICAO_EQUIPAMENTO(E.ID_EQUIPAMENTO), 1, 30) DESCRICAO, SUBSTR(M.DESCRICAO, 1, 15) MARCA,"),
        QStringLiteral("       E.PLACA, E.UF UF_PLACA, E.PLACA_CARRETA"),
        QStringLiteral("  FROM ORBEX_FRO.EQUIPAMENTO E LEFT JOIN ORBEX_FRO.MARCA M ON M.ID_MARCA = E.ID_MARCA"),
        QStringLiteral(" WHERE E.ID_EQUIPAMENTO = :ID_EQUIPAMENTO")};
    // The scope inside this text refers to the settings read by Q_Parametros, so IniciaNovoFrete
    // may run it only after AbreParametros.
    Q_NumeroCTRC.SQL = SqlNumeroCTRC();

    // The two fixed lists.
    M_ResponsavelSeguro.AddFieldDef(QStringLiteral("CODIGO"), db::FieldType::Integer);
    M_ResponsavelSeguro.AddFieldDef(QStringLiteral("DESCRICAO"), db::FieldType::String, 30);
    // Both lists live in memory. Only their columns are defined here; FormShow recreates the rows,
    // so they are the same at each showing.
    M_UnidadeMedida.AddFieldDef(QStringLiteral("CODIGO"), db::FieldType::Integer);
    M_UnidadeMedida.AddFieldDef(QStringLiteral("DESCRICAO"), db::FieldType::String, 30);

    // The controls are bound to this source while it is still empty. FormShow then connects them
    // all at once by giving it the list's dataset.
    DS_Fretes.SetDataSet(nullptr);

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("&CTRC"));
    TabSheet3 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet3"));
    TabSheet3->SetCaption(QStringLiteral("Dados Adicionais"));
    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("&Nota Fiscal Transportada"));

    // ---- Page "&CTRC" ----------------------------------------------------------------
    QWidget* p = TabSheet1;
    fcdRotulo(p, QStringLiteral("LabelChave"), "Chave", 8, 4);
    // Read-only because the key is drawn from the database sequence in IniciaNovoFrete.
    DBEditChave = forms::CriaDBEdit(p, QStringLiteral("DBEditChave"), QStringLiteral("ID_FRETE_CTRC"), 8, 20, 80);
    DBEditChave->SetReadOnly(true);
    DBEditChave->SetColor(ui::clBtnFace);
    fcdRotulo(p, QStringLiteral("LabelNumero"), "N.° do CTRC", 96, 4);
    DBEdit1 = forms::CriaDBEdit(p, QStringLiteral("DBEdit1"), QStringLiteral("NUMERO_CTRC"), 96, 20, 80);
    DBEdit1->SetCharCase(ui::ecUpperCase);
    fcdRotulo(p, QStringLiteral("LabelFormulario"), "Formulário", 184, 4);
    // Shows the same column as DBEdit1, read-only. Two controls on NUMERO_CTRC is why
    // ControleDoCampo looks at DBEdit1 before it walks the children.
    DBEditFormulario = forms::CriaDBEdit(p, QStringLiteral("DBEditFormulario"), QStringLiteral("NUMERO_CTRC"), 184, 20, 80);
    DBEditFormulario->SetReadOnly(true);
    DBEditFormulario->SetColor(ui::clBtnFace);
    fcdRotulo(p, QStringLiteral("LabelEmissao"), "Data de Emissão", 272, 4);
    DBDateEmissao = forms::CriaDBDateEdit(p, QStringLiteral("DBDateEmissao"), QStringLiteral("DATA_EMISSAO"), 272, 20);
    fcdRotulo(p, QStringLiteral("LabelRetorno"), "Data de Retorno", 390, 4);
    DBDateRetorno = forms::CriaDBDateEdit(p, QStringLiteral("DBDateRetorno"), QStringLiteral("DATA_RETORNO"), 390, 20);
    fcdRotulo(p, QStringLiteral("LabelPrevisao"), "Data Previsão Entrega", 508, 4);
    DBDatePrevisao = forms::CriaDBDateEdit(p, QStringLiteral("DBDatePrevisao"), QStringLiteral("DATA_PREVISAO_ENTREGA"), 508, 20, 130);
    fcdRotulo(p, QStringLiteral("LabelSerie"), "Série", 646, 4);
    DBEdit6 = forms::CriaDBEdit(p, QStringLiteral("DBEdit6"), QStringLiteral("SERIE"), 646, 20, 60);

    // Stored values are 0, 1 and 3, not the option's position: "Outros" is the third option but
    // writes 3. Frete_Natureza_Operacao accepts the whole range 0 to 3, so a stored 2 passes there
    // though no option here stands for it.
    DBRadioFrete = fcdRadio(p, "DBRadioFrete", "Frete", "QUEMPAGA", {QStringLiteral("Pago"), QStringLiteral("A Pagar"), QStringLiteral("Outros")},
                         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")}, 8, 46, 220, 40);
    // The codes are those of PRECO_FRETE.TIPO_FRETE, so PrecoFreteExit can copy the type of the
    // chosen price straight into this field.
    DBRadioTipoPreco = fcdRadio(p, "DBRadioTipoPreco", "Tipo de Frete ", "TIPO_PRECO",
                             {QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")},
                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 234, 46, 210, 40);
    DBRadioTipoViagem = fcdRadio(p, "DBRadioTipoViagem", "Tipo Viagem", "TIPO_VIAGEM", {QStringLiteral("Ida"), QStringLiteral("Volta")},
                              {QStringLiteral("I"), QStringLiteral("V")}, 450, 46, 120, 40);
    DBRadioTipoServico = fcdRadio(p, "DBRadioTipoServico", "Tipo Serviço", "TIPO_SERVICO",
                               {QStringLiteral("Normal"), QStringLiteral("Subcontratação")}, {QStringLiteral("0"), QStringLiteral("1")}, 576,
                               46, 216, 40);

    // Sender.
    GroupRemetente = fcdCaixa(p, "GroupRemetente", " Remetente ", 8, 90, 388, 112);
    QWidget* r = GroupRemetente;
    DBNumEdit6 = fcdNumero(r, "DBNumEdit6", "ID_ENTIDADE_REMETENTE", 8, 18, 70, 0);
    B_Remetente = forms::CriaBotaoPesquisa(r, QStringLiteral("B_Remetente"), 80, 18);
    // The sender's name, address and documents are captions only: the bill keeps the sender's key
    // and the text is read again at each showing. The recipient's box differs, since its address,
    // city and state are columns of the bill.
    LabelNomeRemetente = fcdValor(r, "LabelNomeRemetente", 108, 21, 272);
    LabelEnderecoRemetente = fcdValor(r, "LabelEnderecoRemetente", 8, 44, 372);
    LabelCidadeRemetente = fcdValor(r, "LabelCidadeRemetente", 8, 62, 240);
    LabelUFRemetente = fcdValor(r, "LabelUFRemetente", 256, 62, 30);
    fcdRotulo(r, QStringLiteral("LabelCnpjR"), "CNPJ", 8, 82);
    LabelCnpjRemetente = fcdValor(r, "LabelCnpjRemetente", 44, 82, 130);
    fcdRotulo(r, QStringLiteral("LabelInscR"), "Inscrição Estadual", 176, 82);
    LabelInscricaoRemetente = fcdValor(r, "LabelInscricaoRemetente", 284, 82, 98);
    DBCheckRuralRemetente = forms::CriaDBCheckBox(r, QStringLiteral("DBCheckRuralRemetente"), QStringLiteral("Pr. Rural"),
                                               QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"), 294, 62, 84);
    DBEdit3 = forms::CriaDBEdit(r, QStringLiteral("DBEdit3"), QStringLiteral("ID_PROPRIEDADE_REMETENTE"), 290, 40, 64);
    B_PropriedadeRemetente = forms::CriaBotaoPesquisa(r, QStringLiteral("B_PropriedadeRemetente"), 356, 40);
    // Narrowed after creation to share its row with the property field: it starts at 8 and is 276
    // wide, so it ends at 284, just before DBEdit3 at 290.
    LabelEnderecoRemetente->SetBounds(8, 44, 276, 16);

    // Recipient.
    GroupDestinatario = fcdCaixa(p, "GroupDestinatario", " Destinatário ", 404, 90, 388, 112);
    QWidget* d = GroupDestinatario;
    DBNumEdit8 = fcdNumero(d, "DBNumEdit8", "ID_ENTIDADE_DESTINATARIO", 8, 18, 70, 0);
    B_Destinatario = forms::CriaBotaoPesquisa(d, QStringLiteral("B_Destinatario"), 80, 18);
    LabelNomeDestinatario = fcdValor(d, "LabelNomeDestinatario", 108, 21, 272);
    // The recipient's address is stored on the bill, so an old bill keeps the address it was
    // issued with even when the entity's registration changes. DestinatarioExit decides when to
    // refresh it and whether it may be typed.
    DBEdit14 = forms::CriaDBEdit(d, QStringLiteral("DBEdit14"), QStringLiteral("ENDERECO_DESTINATARIO"), 8, 40, 276);
    DBEdit15 = forms::CriaDBEdit(d, QStringLiteral("DBEdit15"), QStringLiteral("CIDADE_DESTINATARIO"), 8, 62, 200);
    DBEdit17 = forms::CriaDBEdit(d, QStringLiteral("DBEdit17"), QStringLiteral("UF_DESTINATARIO"), 212, 62, 34);
    fcdRotulo(d, QStringLiteral("LabelCnpjD"), "CNPJ", 8, 88);
    LabelCnpjDestinatario = fcdValor(d, "LabelCnpjDestinatario", 44, 88, 130);
    fcdRotulo(d, QStringLiteral("LabelInscD"), "Inscrição Estadual", 176, 88);
    LabelInscricaoDestinatario = fcdValor(d, "LabelInscricaoDestinatario", 284, 88, 98);
    DBCheckRuralDestinatario = forms::CriaDBCheckBox(d, QStringLiteral("DBCheckRuralDestinatario"), QStringLiteral("Pr. Rural"),
                                               QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"), 294, 64, 84);
    DBEdit4 = forms::CriaDBEdit(d, QStringLiteral("DBEdit4"), QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"), 290, 40, 64);
    B_PropriedadeDestinatario = forms::CriaBotaoPesquisa(d, QStringLiteral("B_PropriedadeDestinatario"), 356, 40);

    // Vehicle.
    GroupVeiculo = fcdCaixa(p, "GroupVeiculo", " Veículo ", 8, 206, 388, 150);
    QWidget* v = GroupVeiculo;
    fcdRotulo(v, QStringLiteral("LabelVeiculo"), "Cód. Veículo", 8, 16);
    DBEdit22 = forms::CriaDBEdit(v, QStringLiteral("DBEdit22"), QStringLiteral("CODIGO_VEICULO"), 8, 32, 60);
    B_Veiculo = forms::CriaBotaoPesquisa(v, QStringLiteral("B_Veiculo"), 70, 32);
    LabelDescricaoVeiculo = fcdValor(v, "LabelDescricaoVeiculo", 98, 35, 282);
    fcdRotulo(v, QStringLiteral("LabelMarca"), "Marca", 8, 56);
    DBEdit2 = forms::CriaDBEdit(v, QStringLiteral("DBEdit2"), QStringLiteral("MARCA_VEICULO"), 8, 72, 100);
    fcdRotulo(v, QStringLiteral("LabelPlaca"), "Placa", 114, 56);
    DBEdit5 = forms::CriaDBEdit(v, QStringLiteral("DBEdit5"), QStringLiteral("PLACA"), 114, 72, 74);
    fcdRotulo(v, QStringLiteral("LabelUFPlaca"), "UF", 194, 56);
    DBEdit9 = forms::CriaDBEdit(v, QStringLiteral("DBEdit9"), QStringLiteral("UF_PLACA_V"), 194, 72, 34);
    DBEdit9->SetCharCase(ui::ecUpperCase);
    B_UFPlaca = forms::CriaBotaoPesquisa(v, QStringLiteral("B_UFPlaca"), 230, 72);
    fcdRotulo(v, QStringLiteral("LabelCarreta"), "Placa Carreta", 258, 56);
    DBEdit11 = forms::CriaDBEdit(v, QStringLiteral("DBEdit11"), QStringLiteral("PLACA_CARRETA"), 258, 72, 80);
    fcdRotulo(v, QStringLiteral("LabelCidadePlacaT"), "Cidade", 8, 96);
    // The city of the plate is not part of the vehicle's registration as read by Q_Veiculo, so it
    // stays open for typing when a registered vehicle locks the other fields of this box.
    DBEdit8 = forms::CriaDBEdit(v, QStringLiteral("DBEdit8"), QStringLiteral("ID_CIDADE_PLACA"), 8, 112, 60);
    B_CidadePlaca = forms::CriaBotaoPesquisa(v, QStringLiteral("B_CidadePlaca"), 70, 112);
    LabelCidadePlaca = fcdValor(v, "LabelCidadePlaca", 98, 115, 140);
    LabelUFCidadePlaca = fcdValor(v, "LabelUFCidadePlaca", 242, 115, 30);

    auto* pessoas = fcdCaixa(p, "GroupTransporte", " Transporte ", 404, 206, 388, 150);
    QWidget* t = pessoas;
    fcdRotulo(t, QStringLiteral("LabelTransportadoraT"), "Transportadora", 8, 16);
    DBEdit7 = forms::CriaDBEdit(t, QStringLiteral("DBEdit7"), QStringLiteral("TRANSPORTADORA"), 8, 32, 60);
    B_Transportadora = forms::CriaBotaoPesquisa(t, QStringLiteral("B_Transportadora"), 70, 32);
    LabelTransportadora = fcdValor(t, "LabelTransportadora", 98, 35, 282);
    fcdRotulo(t, QStringLiteral("LabelMotoristaT"), "Motorista", 8, 56);
    DBEdit12 = forms::CriaDBEdit(t, QStringLiteral("DBEdit12"), QStringLiteral("CODIGO_MOTORISTA"), 8, 72, 60);
    B_Motorista = forms::CriaBotaoPesquisa(t, QStringLiteral("B_Motorista"), 70, 72);
    LabelMotorista = fcdValor(t, "LabelMotorista", 98, 75, 282);
    fcdRotulo(t, QStringLiteral("LabelViagem"), "Viagem", 8, 96);
    DBEdit13 = forms::CriaDBEdit(t, QStringLiteral("DBEdit13"), QStringLiteral("ID_VIAGEM_TRANSPORTADORA"), 8, 112, 60);
    B_Viagem = forms::CriaBotaoPesquisa(t, QStringLiteral("B_Viagem"), 70, 112);

    // Freight composition.
    GroupComposicao = fcdCaixa(p, "GroupComposicao", " Composição do Frete ", 8, 360, 784, 112);
    QWidget* c = GroupComposicao;
    fcdRotulo(c, QStringLiteral("LabelPesoFrete"), "Frete Peso/Vol", 8, 16);
    // The weight or volume that ValorFreteEnter multiplies into play with the price. It is
    // separate from PESO_FATURA on the invoice page, which takes no part in the computations here.
    DBNumEditPesoFrete = fcdNumero(c, "DBNumEditPesoFrete", "PESO_FRETE", 8, 32, 90, 3);
    fcdRotulo(c, QStringLiteral("LabelPrecoFreteT"), "Preço Frete", 104, 16);
    DBNumEdit7 = fcdNumero(c, "DBNumEdit7", "ID_PRECO_FRETE", 104, 32, 60, 0);
    B_PrecoFrete = forms::CriaBotaoPesquisa(c, QStringLiteral("B_PrecoFrete"), 166, 32);
    LabelPrecoFrete = fcdValor(c, "LabelPrecoFrete", 194, 35, 250);
    fcdRotulo(c, QStringLiteral("LabelValorToneladaT"), "Valor / Tonelada", 450, 16);
    LabelValorTonelada = fcdValor(c, "LabelValorTonelada", 450, 35, 80);
    fcdRotulo(c, QStringLiteral("LabelValorFrete"), "Valor do Frete", 536, 16);
    DBNumEditValorFrete = fcdNumero(c, "DBNumEditValorFrete", "VALOR_SUBTOTAL", 536, 32, 80, 2);
    fcdRotulo(c, QStringLiteral("LabelSecCat"), "Sec/Cat", 622, 16);
    DBNumEditSecCat = fcdNumero(c, "DBNumEditSecCat", "VALOR_SEC_CAT", 622, 32, 74, 2);
    fcdRotulo(c, QStringLiteral("LabelDespesas"), "Despesas", 702, 16);
    DBNumEditDespesas = fcdNumero(c, "DBNumEditDespesas", "VALOR_DESPESAS", 702, 32, 74, 2);
    fcdRotulo(c, QStringLiteral("LabelPedagio"), "Pedágio", 8, 58);
    DBNumEditPedagio = fcdNumero(c, "DBNumEditPedagio", "VALOR_PEDAGIO", 8, 74, 70, 2);
    fcdRotulo(c, QStringLiteral("LabelOutros"), "Outros", 84, 58);
    DBNumEditOutros = fcdNumero(c, "DBNumEditOutros", "VALOR_OUTROS", 84, 74, 70, 2);
    fcdRotulo(c, QStringLiteral("LabelBase"), "Base de Cálculo", 160, 58);
    DBNumEditBase = fcdNumero(c, "DBNumEditBase", "BASE_CALCULO", 160, 74, 84, 2);
    fcdRotulo(c, QStringLiteral("LabelAliquota"), "Alíquota", 250, 58);
    DBNumEditAliquota = fcdNumero(c, "DBNumEditAliquota", "ALIQUOTA", 250, 74, 56, 2);
    fcdRotulo(c, QStringLiteral("LabelIcms"), "Valor do ICMS", 312, 58);
    DBNumEditIcms = fcdNumero(c, "DBNumEditIcms", "VALOR_ICMS", 312, 74, 84, 2);
    fcdRotulo(c, QStringLiteral("LabelSitTrib"), "Sit. Trib. ICMS", 402, 58);
    DBEdit23 = forms::CriaDBEdit(c, QStringLiteral("DBEdit23"), QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"), 402, 74, 54);
    B_SituacaoTributaria = forms::CriaBotaoPesquisa(c, QStringLiteral("B_SituacaoTributaria"), 458, 74);
    fcdRotulo(c, QStringLiteral("LabelReducao"), "Aliquota Red", 486, 58);
    DBNumEdit3 = fcdNumero(c, "DBNumEdit3", "ALIQUOTA_REDUCAO", 486, 74, 60, 2);
    fcdRotulo(c, QStringLiteral("LabelTotal"), "Total Prestação", 552, 58);
    DBNumEditTotal = fcdNumero(c, "DBNumEditTotal", "VALOR_TOTAL", 552, 74, 90, 2);
    fcdRotulo(c, QStringLiteral("LabelCFOP"), "CFOP", 648, 58);
    DBEdit10 = forms::CriaDBEdit(c, QStringLiteral("DBEdit10"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"), 648, 74, 66);
    B_CFOP = forms::CriaBotaoPesquisa(c, QStringLiteral("B_CFOP"), 716, 74);

    // Consignee.
    GroupConsignatario = fcdCaixa(p, "GroupConsignatario", "Consignatário", 8, 476, 784, 92);
    QWidget* k = GroupConsignatario;
    fcdRotulo(k, QStringLiteral("LabelConsignatario"), "Entidade", 8, 16);
    DBEdit28 = forms::CriaDBEdit(k, QStringLiteral("DBEdit28"), QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"), 8, 32, 60);
    B_Consignatario = forms::CriaBotaoPesquisa(k, QStringLiteral("B_Consignatario"), 70, 32);
    DBEditNomeConsignatario = forms::CriaDBEdit(k, QStringLiteral("DBEditNomeConsignatario"), QStringLiteral("NOME_CONSIGNATARIO"), 98, 32, 280);
    fcdRotulo(k, QStringLiteral("LabelEndConsig"), "Endereço", 386, 16);
    DBEditEnderecoConsignatario =
        forms::CriaDBEdit(k, QStringLiteral("DBEditEnderecoConsignatario"), QStringLiteral("ENDERECO_CONSIGNATARIO"), 386, 32, 390);
    fcdRotulo(k, QStringLiteral("LabelCnpjConsig"), "CNPJ", 8, 56);
    DBEditCnpjConsignatario =
        forms::CriaDBEdit(k, QStringLiteral("DBEditCnpjConsignatario"), QStringLiteral("CPF_CNPJ_CONSIGNATARIO"), 44, 56, 140);
    fcdRotulo(k, QStringLiteral("LabelCidadeConsig"), "Cidade", 192, 56);
    DBEditCidadeConsignatario =
        forms::CriaDBEdit(k, QStringLiteral("DBEditCidadeConsignatario"), QStringLiteral("CIDADE_CONSIGNATARIO"), 236, 56, 200);
    fcdRotulo(k, QStringLiteral("LabelInscConsig"), "Inscrição Estadual", 444, 56);
    DBEditInscricaoConsignatario =
        forms::CriaDBEdit(k, QStringLiteral("DBEditInscricaoConsignatario"), QStringLiteral("RG_INSC_CONSIGNATARIO"), 554, 56, 130);
    fcdRotulo(k, QStringLiteral("LabelUFConsig"), "UF", 692, 56);
    DBEditUFConsignatario = forms::CriaDBEdit(k, QStringLiteral("DBEditUFConsignatario"), QStringLiteral("UF_CONSIGNATARIO"), 714, 56, 40);
    // These three come from the entity and are rewritten by ConsignatarioExit, so they cannot be
    // typed. Address, city and state stay open because the bill keeps its own copy of them.
    for (ui::TDBEdit* e : {DBEditNomeConsignatario, DBEditCnpjConsignatario, DBEditInscricaoConsignatario}) {
        e->SetReadOnly(true);
        e->SetColor(ui::clBtnFace);
    }

    // ---- Page "Dados Adicionais" -----------------------------------------------------
    QWidget* a = TabSheet3;
    fcdRotulo(a, QStringLiteral("LabelColeta"), "Local de Coleta", 8, 8);
    DBNumEdit20 = fcdNumero(a, "DBNumEdit20", "ID_CIDADE_COLETA", 8, 24, 70, 0);
    B_CidadeColeta = forms::CriaBotaoPesquisa(a, QStringLiteral("B_CidadeColeta"), 80, 24);
    LabelCidadeColeta = fcdValor(a, "LabelCidadeColeta", 108, 27, 220);
    LabelUFColeta = fcdValor(a, "LabelUFColeta", 334, 27, 30);
    fcdRotulo(a, QStringLiteral("LabelEntrega"), "Local da Entrega", 400, 8);
    DBNumEdit21 = fcdNumero(a, "DBNumEdit21", "ID_CIDADE_ENTREGA", 400, 24, 70, 0);
    B_CidadeEntrega = forms::CriaBotaoPesquisa(a, QStringLiteral("B_CidadeEntrega"), 472, 24);
    LabelCidadeEntrega = fcdValor(a, "LabelCidadeEntrega", 500, 27, 220);
    LabelUFEntrega = fcdValor(a, "LabelUFEntrega", 726, 27, 30);
    fcdRotulo(a, QStringLiteral("LabelObservacoes"), "Observações", 8, 56);
    DBMemo1 = new ui::TDBMemo(a, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 72, 560, 90);
    // The limit of 200 characters is what the length check in B_InsereObservacaoClick has to be
    // read against.
    DBMemo1->SetMaxLength(200);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    B_InsereObservacao = new ui::TSpeedButton(a, QStringLiteral("B_InsereObservacao"));
    B_InsereObservacao->SetBounds(576, 72, 216, 26);
    B_InsereObservacao->SetCaption(QStringLiteral("Insere Observação Padrão (F8)"));
    B_CondicoesEspeciais = new ui::TSpeedButton(a, QStringLiteral("B_CondicoesEspeciais"));
    B_CondicoesEspeciais->SetBounds(576, 104, 216, 26);
    B_CondicoesEspeciais->SetCaption(QStringLiteral("Condições Especiais de Transpoortes"));
    GroupSeguradora = fcdCaixa(a, "GroupSeguradora", "Seguradora", 8, 172, 784, 110);
    QWidget* s = GroupSeguradora;
    fcdRotulo(s, QStringLiteral("LabelRNTRC"), "Nr. RNTRC", 8, 16);
    DBEditRNTRC = forms::CriaDBEdit(s, QStringLiteral("DBEditRNTRC"), QStringLiteral("NUMERO_RNTRC"), 8, 32, 130);
    fcdRotulo(s, QStringLiteral("LabelSeguradora"), "Seguradora", 146, 16);
    DBEditSeguradora = forms::CriaDBEdit(s, QStringLiteral("DBEditSeguradora"), QStringLiteral("SEGURADORA"), 146, 32, 300);
    fcdRotulo(s, QStringLiteral("LabelApolice"), "Nr. Apólice", 454, 16);
    DBEditApolice = forms::CriaDBEdit(s, QStringLiteral("DBEditApolice"), QStringLiteral("NUMERO_APOLICE"), 454, 32, 160);
    fcdRotulo(s, QStringLiteral("LabelAverbacao"), "Averbação", 8, 58);
    DBEditAverbacao = forms::CriaDBEdit(s, QStringLiteral("DBEditAverbacao"), QStringLiteral("AVERBACAO"), 8, 74, 240);
    fcdRotulo(s, QStringLiteral("LabelResponsavel"), "Responsável Seguro", 256, 58);
    DBLookupResponsavelSeguro = new ui::TDBLookupComboBox(s, QStringLiteral("DBLookupResponsavelSeguro"));
    DBLookupResponsavelSeguro->SetBounds(256, 74, 190, 21);
    DBLookupResponsavelSeguro->SetListSource(&DS_ResponsavelSeguro);
    DBLookupResponsavelSeguro->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupResponsavelSeguro->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupResponsavelSeguro->SetDataField(QStringLiteral("RESPONSAVEL_SEGURO"));

    // ---- Page "&Nota Fiscal Transportada" --------------------------------------------
    QWidget* n = TabSheet2;
    GroupMercadoria = fcdCaixa(n, "GroupMercadoria", " Mercadoria Transportada ", 8, 4, 784, 110);
    QWidget* m = GroupMercadoria;
    fcdRotulo(m, QStringLiteral("LabelNatureza"), "Natureza da Carga", 8, 16);
    DBNumEdit9 = fcdNumero(m, "DBNumEdit9", "ID_NATUREZA_CARGA", 8, 32, 60, 0);
    B_NaturezaCarga = forms::CriaBotaoPesquisa(m, QStringLiteral("B_NaturezaCarga"), 70, 32);
    LabelNaturezaCarga = fcdValor(m, "LabelNaturezaCarga", 98, 35, 300);
    fcdRotulo(m, QStringLiteral("LabelQtde"), "Quantidade", 8, 58);
    DBNumEditQtdeVolumes = fcdNumero(m, "DBNumEditQtdeVolumes", "QTDE_VOLUMES", 8, 74, 80, 0);
    fcdRotulo(m, QStringLiteral("LabelEspecie"), "Espécie", 96, 58);
    DBEditEspecie = forms::CriaDBEdit(m, QStringLiteral("DBEditEspecie"), QStringLiteral("ESPECIE"), 96, 74, 130);
    DBEditEspecie->SetCharCase(ui::ecUpperCase);
    fcdRotulo(m, QStringLiteral("LabelPesoFatura"), "Peso (Kg)", 234, 58);
    DBNumEditPesoFatura = fcdNumero(m, "DBNumEditPesoFatura", "PESO_FATURA", 234, 74, 100, 3);
    fcdRotulo(m, QStringLiteral("LabelM3"), "M³ / L", 342, 58);
    DBNumEditM3 = fcdNumero(m, "DBNumEditM3", "M3_LITROS", 342, 74, 90, 3);
    fcdRotulo(m, QStringLiteral("LabelTotalFatura"), "Valor da Mercadoria", 440, 58);
    DBNumEditTotalFatura = fcdNumero(m, "DBNumEditTotalFatura", "TOTAL_FATURA", 440, 74, 120, 2);
    fcdRotulo(m, QStringLiteral("LabelUnidade"), "Unidade Medida", 568, 58);
    DBLookupUnidadeMedida = new ui::TDBLookupComboBox(m, QStringLiteral("DBLookupUnidadeMedida"));
    DBLookupUnidadeMedida->SetBounds(568, 74, 130, 21);
    DBLookupUnidadeMedida->SetListSource(&DS_UnidadeMedida);
    DBLookupUnidadeMedida->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupUnidadeMedida->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupUnidadeMedida->SetDataField(QStringLiteral("UNIDADE_MEDIDA"));
    auto* areaNotas = new ui::TPanel(n, QStringLiteral("PanelNotas"));
    areaNotas->SetBounds(8, 120, 784, 300);
    areaNotas->SetCaption({});
    // Owned through a plain pointer: OnDestroy deletes it, and the destructor does so if OnDestroy
    // did not run. It holds callbacks that capture this form, so it must not outlive it.
    Notas = new freight::FreteCTRCNotas(areaNotas->ClientWidget(), this);
    Notas->IdFrete = [this] { return valorCampo(QStringLiteral("ID_FRETE_CTRC")); };
    // Lets the invoices' editor store the bill before it stores rows that refer to it. Nothing
    // happens unless the bill is being inserted or edited. The base's Grava is called directly,
    // and the bill goes back into edit afterwards so that the user can go on typing and the form's
    // later save still has something to work on.
    Notas->GravaFrete = [this] {
        if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
        TF_DetailGrid2::Grava();
        MainTable->Edit();
    };

    // Every data control follows the list's dataset.
    for (QObject* o : findChildren<QObject*>()) {
        if (auto* e = dynamic_cast<ui::TDBEdit*>(o)) e->SetDataSource(&DS_Fretes);
        else if (auto* ne = dynamic_cast<ui::TDBNumEdit*>(o)) ne->SetDataSource(&DS_Fretes);
        else if (auto* de = dynamic_cast<ui::TDBDateEdit*>(o)) de->SetDataSource(&DS_Fretes);
        else if (auto* rg = dynamic_cast<ui::TDBRadioGroup*>(o)) rg->SetDataSource(&DS_Fretes);
        else if (auto* cb = dynamic_cast<ui::TDBCheckBox*>(o)) cb->SetDataSource(&DS_Fretes);
        else if (auto* me = dynamic_cast<ui::TDBMemo*>(o)) me->SetDataSource(&DS_Fretes);
        else if (auto* lc = dynamic_cast<ui::TDBLookupComboBox*>(o)) lc->SetDataSource(&DS_Fretes);
    }
    // The transported invoices' grid follows its own dataset.
    if (Notas->DBGridNotas != nullptr) Notas->DBGridNotas->SetDataSource(&Notas->DS_FreteCTRCNota);

    // Look-ups, searches and the freight's money.
    DBNumEdit6->OnExit = [this](ui::TObject* x) { RemetenteExit(x); };
    DBNumEdit8->OnExit = [this](ui::TObject* x) { DestinatarioExit(x); };
    DBEdit28->OnExit = [this](ui::TObject* x) { ConsignatarioExit(x); };
    DBEdit3->OnExit = [this](ui::TObject* x) { PropriedadeRemetenteExit(x); };
    DBEdit4->OnExit = [this](ui::TObject* x) { PropriedadeDestinatarioExit(x); };
    // The handlers ignore their sender and read the bill's fields, which is why FormShow and the
    // searches can call them directly.
    DBCheckRuralRemetente->OnClick = [this](ui::TObject* x) { RuralRemetenteClick(x); };
    DBCheckRuralDestinatario->OnClick = [this](ui::TObject* x) { RuralDestinatarioClick(x); };
    DBNumEdit20->OnExit = [this](ui::TObject* x) { CidadeColetaExit(x); };
    DBNumEdit21->OnExit = [this](ui::TObject* x) { CidadeEntregaExit(x); };
    DBEdit8->OnExit = [this](ui::TObject* x) { CidadePlacaExit(x); };
    DBEdit9->OnExit = [this](ui::TObject* x) { UFPlacaExit(x); };
    DBEdit7->OnExit = [this](ui::TObject* x) { TransportadoraExit(x); };
    DBEdit12->OnExit = [this](ui::TObject* x) { MotoristaExit(x); };
    DBEdit22->OnExit = [this](ui::TObject* x) { VeiculoExit(x); };
    DBNumEdit9->OnExit = [this](ui::TObject* x) { NaturezaCargaExit(x); };
    // Entering remembers the price code so that leaving can tell a changed price from one merely
    // passed through.
    DBNumEdit7->OnEnter = [this](ui::TObject* x) { PrecoFreteEnter(x); };
    DBNumEdit7->OnExit = [this](ui::TObject* x) { PrecoFreteExit(x); };
    DBNumEditValorFrete->OnEnter = [this](ui::TObject* x) { ValorFreteEnter(x); };
    // Each charge that adds to the freight refreshes base and total when it is left.
    for (ui::TDBNumEdit* e : {DBNumEditValorFrete, DBNumEditSecCat, DBNumEditDespesas, DBNumEditPedagio, DBNumEditOutros})
        e->OnExit = [this](ui::TObject*) { Calcula_Total(); };
    // Entering base or total computes them again first. This is also how an ICMS value typed or
    // computed after the last charge reaches the total: AliquotaExit writes VALOR_ICMS and leaves
    // the sum to this step.
    for (ui::TDBNumEdit* e : {DBNumEditBase, DBNumEditTotal}) e->OnEnter = [this](ui::TObject*) { Calcula_Total(); };
    DBNumEditAliquota->OnExit = [this](ui::TObject* x) { AliquotaExit(x); };
    DBEdit23->OnExit = [this](ui::TObject* x) { SituacaoTributariaExit(x); };
    DBDateEmissao->OnExit = [this](ui::TObject* x) { DataEmissaoExit(x); };

    B_Remetente->OnClick = [this](ui::TObject*) { PesquisaEntidade(DBNumEdit6); };
    B_Destinatario->OnClick = [this](ui::TObject*) { PesquisaEntidade(DBNumEdit8); };
    B_Consignatario->OnClick = [this](ui::TObject*) { PesquisaEntidade(DBEdit28); };
    B_PropriedadeRemetente->OnClick = [this](ui::TObject*) { PesquisaPropriedade(DBEdit3, QStringLiteral("ID_ENTIDADE_REMETENTE")); };
    B_PropriedadeDestinatario->OnClick = [this](ui::TObject*) {
        PesquisaPropriedade(DBEdit4, QStringLiteral("ID_ENTIDADE_DESTINATARIO"));
    };
    B_CidadeColeta->OnClick = [this](ui::TObject*) { PesquisaCidade(DBNumEdit20); };
    B_CidadeEntrega->OnClick = [this](ui::TObject*) { PesquisaCidade(DBNumEdit21); };
    B_CidadePlaca->OnClick = [this](ui::TObject*) { PesquisaCidade(DBEdit8); };
    B_UFPlaca->OnClick = [this](ui::TObject*) { PesquisaUF(); };
    B_Transportadora->OnClick = [this](ui::TObject*) { PesquisaTransportadora(); };
    B_Motorista->OnClick = [this](ui::TObject*) { PesquisaMotorista(); };
    B_Viagem->OnClick = [this](ui::TObject*) { PesquisaViagem(); };
    B_Veiculo->OnClick = [this](ui::TObject*) { PesquisaVeiculo(); };
    B_NaturezaCarga->OnClick = [this](ui::TObject*) { PesquisaNaturezaCarga(); };
    B_PrecoFrete->OnClick = [this](ui::TObject*) { PesquisaPrecoFrete(); };
    B_CFOP->OnClick = [this](ui::TObject*) { PesquisaCFOP(); };
    B_SituacaoTributaria->OnClick = [this](ui::TObject*) { PesquisaSituacaoTributaria(); };
    B_InsereObservacao->OnClick = [this](ui::TObject* x) { B_InsereObservacaoClick(x); };
    B_CondicoesEspeciais->OnClick = [this](ui::TObject* x) { B_CondicoesEspeciaisClick(x); };

    // F3 runs a field's search; F8 anywhere (and F3 in the remark) the standard remark.
    const std::pair<ui::TControl*, ui::TSpeedButton*> pesquisas[] = {
        {DBNumEdit6, B_Remetente}, {DBNumEdit8, B_Destinatario}, {DBEdit28, B_Consignatario}, {DBEdit3, B_PropriedadeRemetente},
        {DBEdit4, B_PropriedadeDestinatario}, {DBNumEdit20, B_CidadeColeta}, {DBNumEdit21, B_CidadeEntrega}, {DBEdit8, B_CidadePlaca},
        {DBEdit9, B_UFPlaca}, {DBEdit7, B_Transportadora}, {DBEdit12, B_Motorista}, {DBEdit13, B_Viagem}, {DBEdit22, B_Veiculo},
        {DBNumEdit9, B_NaturezaCarga}, {DBNumEdit7, B_PrecoFrete}, {DBEdit10, B_CFOP}, {DBEdit23, B_SituacaoTributaria},
        {DBMemo1, B_InsereObservacao}};
    // The button is captured by value and its Enabled state is tested at the key press, so F3
    // obeys what HabilitaVeiculo has switched off. With a registered vehicle, for instance, F3 on
    // the plate's state does nothing.
    for (auto [campo, botao] : pesquisas) {
        campo->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == Qt::Key_F3 && botao->Enabled()) botao->Click();
        };
    }
    // The form sees keys before the focused control, which is what makes F8 work from any field.
    // Setting Key to 0 marks it as handled, so the control does not react to it too.
    KeyPreview = true;
    OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == Qt::Key_F8 && B_InsereObservacao->Enabled()) {
            B_InsereObservacao->Click();
            Key = 0;
        }
    };

    FirstTabField = DBEdit1;
    OnDestroy = [this](ui::TObject*) {
        // The transported invoices' editor is released while this form still stands.
        delete Notas;
        // Cleared because the destructor deletes the pointer again; deleting null does nothing,
        // whereas a stale pointer would be freed twice.
        Notas = nullptr;
        if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
    };
}

// Covers a form destroyed without OnDestroy having run. After OnDestroy both lines find nothing
// left to do.
TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
    delete Notas;
    if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
}


// For writing, and for fields known to exist; it dereferences MainTable without a check, so
// callers test editavel() or the dataset first. Reading goes through valorCampo.
db::Field& TF_Fretes_CTRC_Detalhe::Campo(const QString& nome) const { return MainTable->FieldByName(nome); }

// Gives a null QVariant for no dataset, a closed one, a missing column or a null field. Callers
// build on this: null.toInt() is 0, so tests such as LIBERADO == 1 read an absent value as not set
// and need no check of their own.
QVariant TF_Fretes_CTRC_Detalhe::valorCampo(const QString& nome) const {
    if (MainTable == nullptr || !MainTable->Active()) return {};
    db::Field* f = MainTable->FindField(nome);
    return f == nullptr || f->IsNull() ? QVariant() : f->Value();
}

namespace fretes_ctrc_detalhe {
// A column the list's dataset may carry as a joined value: written when it is there.
void fcdPoe(db::Query* q, const QString& nome, const QVariant& valor) {
    // A null query means "do not write": TransportadoraExit and MotoristaExit pass null when the
    // bill is not being edited. A column the list's statement does not carry is passed over in
    // silence.
    if (q == nullptr) return;
    if (db::Field* f = q->FindField(nome)) f->SetValue(valor);
}
}  // namespace fretes_ctrc_detalhe
using namespace fretes_ctrc_detalhe;

// The gate before the writes of the look-ups. FormShow runs the exit handlers on viewed bills too,
// to fill captions, and without this test opening a bill would alter it or fail on a dataset that
// is not in edit.
bool TF_Fretes_CTRC_Detalhe::editavel() const {
    // The look-ups and computations write only into a bill being inserted or edited that
    // is not released for issue; a bill only viewed or released is shown as stored.
    return MainTable != nullptr && forms::EmEdicao(*MainTable) && valorCampo(QStringLiteral("LIBERADO")).toInt() != 1;
}

// Hooks the number check into the save. A deletion is let through, since a bill going away cannot
// take a number from another.
void TF_Fretes_CTRC_Detalhe::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    OnCommit = [this](bool excluindo) {
        if (!excluindo) confirmaNumero();
    };
}

// Collects what decides the numbering scope. Without a parameters row the three settings keep the
// structure's defaults.
NumeracaoFreteCTRC TF_Fretes_CTRC_Detalhe::numeracao() const {
    NumeracaoFreteCTRC n;
    n.Empresa = Empresa;
    if (Q_Parametros.Active() && !Q_Parametros.IsEmpty()) {
        n.ControlaEmpresa = Q_Parametros.FieldByName(QStringLiteral("CONTROLA_CTRC_EMPRESA")).Value();
        n.UtilizaCte = Q_Parametros.FieldByName(QStringLiteral("UTILIZA_CTE")).Value();
        n.Ambiente = Q_Parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")).Value();
    }
    return n;
}

// Runs at commit because the number proposed when the editor opened may have been taken meanwhile,
// or typed over. A bill without a number is not checked here. The check aborts the save and leaves
// the user on the number field.
void TF_Fretes_CTRC_Detalhe::confirmaNumero() {
    if (MainTable == nullptr) return;
    NumeracaoFreteCTRC n = numeracao();
    const QVariant empresaBill = valorCampo(QStringLiteral("CODIGO_EMPRESA"));
    // The bill's own company wins over the one the form was opened for, so the number is compared
    // within the scope the bill really belongs to.
    if (!fcdVazio(empresaBill)) n.Empresa = empresaBill;
    const QVariant numero = valorCampo(QStringLiteral("NUMERO_CTRC"));
    if (fcdVazio(numero)) return;
    if (NumeroCTRCEmUso(n, numero, valorCampo(QStringLiteral("ID_FRETE_CTRC")))) {
        fcdErro(QStringLiteral("O número de CTRC %1 já foi utilizado por outro conhecimento! Informe outro número.").arg(numero.toString()));
        // The page comes to the front before the focus is asked for, because a field on a hidden
        // page cannot take it.
        PageControl1->SetActivePageIndex(PaginaCTRC);
        fcdFoca(*this, DBEdit1);
        // Abort must come last: it ends the save by leaving this method, so anything placed after
        // it would not run.
        db::Abort();
    }
}

// Must run again whenever Empresa changes; otherwise numbering, series, standard remark and the
// ICMS rule would still follow the previous company.
void TF_Fretes_CTRC_Detalhe::AbreParametros() {
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa);
    Q_Parametros.Open();
}

// The order matters. The data source is connected first, then the company and its parameters are
// settled, then the stored keys are remembered, and after that a new bill is filled or a stored
// one's captions are looked up. Enabling and read-only state come last, since they depend on the
// values the earlier steps wrote.
void TF_Fretes_CTRC_Detalhe::FormShow(ui::TObject* Sender) {
    DS_Fretes.SetDataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    if (MainTable == nullptr) return;
    // A company already set by the caller is kept. Otherwise it comes from the invoicing data in
    // that mode, else from the bill itself.
    if (fcdVazio(Empresa)) Empresa = Faturamento.Ativo ? Faturamento.Empresa : valorCampo(QStringLiteral("CODIGO_EMPRESA"));
    AbreParametros();
    Notas->Reabre();

    M_ResponsavelSeguro.Close();
    M_ResponsavelSeguro.CreateDataSet();
    int i = 0;
    // The code is the position in this list, 0 for "Remetente" to 5 for "Tomador de Serviços", and
    // it is what the bill stores. Add new entries at the end; inserting one in the middle would
    // change the meaning of bills already saved.
    for (const char* t : {"Remetente", "Expedidor", "Recebedor", "Destinatário", "Emitente CTe", "Tomador de Serviços"}) {
        M_ResponsavelSeguro.Append();
        M_ResponsavelSeguro.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(i++);
        M_ResponsavelSeguro.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8(t));
        M_ResponsavelSeguro.Post();
    }
    M_UnidadeMedida.Close();
    M_UnidadeMedida.CreateDataSet();
    i = 0;
    // Same rule: M3 is 0, KG 1, TON 2, UNIDADE 3 and LITROS 4, so the order must stay.
    for (const char* t : {"M3", "KG", "TON", "UNIDADE", "LITROS"}) {
        M_UnidadeMedida.Append();
        M_UnidadeMedida.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(i++);
        M_UnidadeMedida.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromLatin1(t));
        M_UnidadeMedida.Post();
    }

    // While this is 1, PrecoFreteExit leaves the bill's toll alone, so the look-up made below for
    // a stored bill does not replace the amount it was saved with. The first exit that completes
    // sets it to 0.
    InicForm = 1;
    Valor_Frete = 0;
    // The nature found on opening is the mark NaturezaCargaExit compares with to decide whether
    // the CFOP has to be looked up again.
    v_old_natureza_carga = valorCampo(QStringLiteral("ID_NATUREZA_CARGA"));
    v_new_natureza_carga = v_old_natureza_carga;
    // The keys as stored, taken before any exit handler runs. The handlers copy an address into
    // the bill only when the key differs from these, so opening an old bill for editing keeps the
    // address saved on it.
    destinatarioLido_ = valorCampo(QStringLiteral("ID_ENTIDADE_DESTINATARIO"));
    consignatarioLido_ = valorCampo(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"));
    propriedadeDestinatarioLida_ = valorCampo(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"));
    PageControl1->SetActivePageIndex(PaginaCTRC);

    const bool inserindo = MainTable->State() == db::DataSetState::Insert;
    // Comes before the invoicing values, so that these replace the defaults: a new bill starts
    // with payer 0, type 3 and today's date, and the caller's payer, type and issue date are then
    // written over them.
    if (inserindo) IniciaNovoFrete();
    if (Faturamento.Ativo) {
        const std::pair<const char*, QVariant> valores[] = {
            {"CODIGO_EMPRESA", Faturamento.Empresa},     {"DATA_EMISSAO", Faturamento.Emissao},
            {"QTDE_VOLUMES", Faturamento.Qtd_Volumes},  {"ESPECIE", Faturamento.Especie},
            {"PESO_FATURA", Faturamento.Peso_Fatura},   {"TOTAL_FATURA", Faturamento.Total_Fatura},
            {"PLACA", Faturamento.Placa},               {"PESO_FRETE", Faturamento.Peso_Frete},
            {"ID_ENTIDADE_REMETENTE", Faturamento.Ent_Remetente}, {"ID_NATUREZA_CARGA", 1},
            {"QUEMPAGA", Faturamento.Quem_Paga},        {"TIPO_PRECO", Faturamento.Tipo_Preco}};
        // Opens an edit when the bill is only being browsed. The values below are written one by
        // one without a test, so one that the caller left unset is written too.
        if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
        for (const auto& [campo, valor] : valores) Campo(QString::fromLatin1(campo)).SetValue(valor);
    }
    // A stored bill needs its captions, which are not columns of it. Running the exit handlers
    // fills them; the remembered keys and editavel() keep the addresses as saved.
    if (!inserindo) {
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_ENTIDADE_REMETENTE")))) RemetenteExit(DBNumEdit6);
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_ENTIDADE_DESTINATARIO")))) DestinatarioExit(DBNumEdit8);
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO")))) ConsignatarioExit(DBEdit28);
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_NATUREZA_CARGA")))) {
            // Read directly and not through NaturezaCargaExit, which would show a message for an
            // empty nature and could replace the bill's CFOP.
            const QVariantList l = freight::PrimeiraLinha({QStringLiteral("SELECT DESCRICAO_NATUREZA FROM ORBEX_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :ID")},
                                                 {{QStringLiteral("ID"), valorCampo(QStringLiteral("ID_NATUREZA_CARGA"))}});
            LabelNaturezaCarga->SetCaption(freight::TextoDaLinha(l, 0));
        }
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_CIDADE_PLACA")))) CidadePlacaExit(DBEdit8);
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_CIDADE_COLETA")))) CidadeColetaExit(DBNumEdit20);
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_CIDADE_ENTREGA")))) CidadeEntregaExit(DBNumEdit21);
        // The property's look-up must follow the entity's, because it overwrites the same captions
        // with the property's place and documents.
        if (valorCampo(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).toInt() == 1) PropriedadeRemetenteExit(DBEdit3);
        if (valorCampo(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).toInt() == 1) PropriedadeDestinatarioExit(DBEdit4);
        if (!fcdVazio(valorCampo(QStringLiteral("TRANSPORTADORA")))) TransportadoraExit(DBEdit7);
        if (!fcdVazio(valorCampo(QStringLiteral("CODIGO_MOTORISTA")))) MotoristaExit(DBEdit12);
        if (!fcdVazio(valorCampo(QStringLiteral("CODIGO_VEICULO")))) {
            // Read directly because VeiculoExit would write the registration's make and plates
            // over those saved on the bill and move the focus to the plate's city.
            const QVariantList l = freight::PrimeiraLinha(Q_Veiculo.SQL, {{QStringLiteral("ID_EQUIPAMENTO"), valorCampo(QStringLiteral("CODIGO_VEICULO"))}});
            LabelDescricaoVeiculo->SetCaption(freight::TextoDaLinha(l, 0));
        }
        // Besides the description this loads Valor_Frete, which ValorFreteEnter needs for later
        // computations. When the bill is open for editing, it also works out the freight value,
        // base and total again from the price as it is registered now.
        if (!fcdVazioOuZero(valorCampo(QStringLiteral("ID_PRECO_FRETE")))) PrecoFreteExit(DBNumEdit7);
    }

    DBEdit3->SetVisible(valorCampo(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).toInt() == 1);
    B_PropriedadeRemetente->SetVisible(DBEdit3->Visible());
    DBEdit4->SetVisible(valorCampo(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).toInt() == 1);
    B_PropriedadeDestinatario->SetVisible(DBEdit4->Visible());
    // Make, plates and state can be typed only when no registered vehicle is chosen; with a code
    // they come from the registration.
    HabilitaVeiculo(fcdVazio(valorCampo(QStringLiteral("CODIGO_VEICULO"))));
    HabilitaReducao();
    SomenteLeitura(valorCampo(QStringLiteral("LIBERADO")).toInt() == 1);
    PageControl1->SetActivePageIndex(PaginaCTRC);
    // Asked for at the end because PrecoFreteExit may have moved the focus to the freight value
    // during loading.
    fcdFoca(*this, DBEdit1);
}

// Expects MainTable set and Q_Parametros open. The key is assigned before the bill is saved, so
// the invoices' editor gets it through IdFrete from the start.
void TF_Fretes_CTRC_Detalhe::IniciaNovoFrete() {
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    Campo(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_FRETE_CTRC")));
    Campo(QStringLiteral("NUMERO_CTRC")).SetAsFloat(ProximoNumeroCTRC(Q_NumeroCTRC, numeracao()));
    // The same two settings that kEscopoNumeracao tests, so number and series follow one rule: an
    // electronic bill in production takes SERIE_CTE together with the electronic number, and in
    // other set-ups both come from the ordinary numbering.
    const bool cteProducao = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("UTILIZA_CTE")).AsInteger() == 1 &&
                             Q_Parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")).AsInteger() == 1;
    QString serie;
    if (cteProducao) {
        serie = Q_Parametros.FieldByName(QStringLiteral("SERIE_CTE")).AsString();
    } else {
        const QVariantList l = freight::PrimeiraLinha(Q_Parametro_Categoria.SQL, {{QStringLiteral("CODIGO_EMPRESA"), Empresa}});
        // No category row, a null series and a blank one all end as "U", so the series is never
        // left empty on this path.
        serie = l.isEmpty() || fcdVazio(l.at(0)) ? QStringLiteral("U") : l.at(0).toString();
    }
    Campo(QStringLiteral("SERIE")).SetAsString(serie);
    Campo(QStringLiteral("DATA_EMISSAO")).SetAsDate(QDate::currentDate());
    // Three letters, a digit, a letter or digit and two digits, so both ABC 1234 and ABC 1D23 can
    // be typed.
    DBEdit5->SetEditMask(QStringLiteral("lll 9a99;0; "));
    // Starts as "Pago" (0) and "Sebo" (3), the values of the two radio groups.
    Campo(QStringLiteral("QUEMPAGA")).SetAsInteger(0);
    Campo(QStringLiteral("TIPO_PRECO")).SetAsInteger(3);
}

// Blocks whole containers, so the fields inside need no treatment of their own. On the invoice
// page only the goods box is disabled, and the invoices' editor gets its own switch, which leaves
// the page itself open for consulting the list. This also works on top of what HabilitaVeiculo and
// HabilitaReducao set on single fields.
void TF_Fretes_CTRC_Detalhe::SomenteLeitura(bool somenteLeitura) {
    TabSheet1->SetEnabled(!somenteLeitura);
    TabSheet3->SetEnabled(!somenteLeitura);
    GroupMercadoria->SetEnabled(!somenteLeitura);
    Notas->SetSomenteLeitura(somenteLeitura);
}

// Locks or opens the fields that a registered vehicle fills. The plate's city and its search are
// switched on with the others but not off, since no registration supplies them.
void TF_Fretes_CTRC_Detalhe::HabilitaVeiculo(bool habilitado) {
    for (ui::TDBEdit* e : {DBEdit2, DBEdit5, DBEdit9, DBEdit11}) {
        e->SetEnabled(habilitado);
        e->SetColor(habilitado ? ui::clWindow : ui::clBtnFace);
    }
    B_UFPlaca->SetEnabled(habilitado);
    if (habilitado) {
        DBEdit8->SetEnabled(true);
        B_CidadePlaca->SetEnabled(true);
    }
}

// The reduced rate applies only when the tax situation carries a reduction type other than 0. An
// empty situation, an unknown code and a null type all close the field. Only the control changes
// here; the value on the bill is not touched.
void TF_Fretes_CTRC_Detalhe::HabilitaReducao() {
    const QVariant st = valorCampo(QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"));
    bool reduz = false;
    if (!fcdVazio(st)) {
        const QVariantList l = freight::PrimeiraLinha(
            {QStringLiteral("SELECT CODIGO_TIPO_REDUCAO FROM ORBEX_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO")},
            {{QStringLiteral("CODIGO"), st.toString().trimmed()}});
        reduz = !l.isEmpty() && l.at(0).toDouble() != 0;
    }
    DBNumEdit3->SetEnabled(reduz);
    DBNumEdit3->SetColor(reduz ? ui::clWindow : ui::clBtnFace);
}

void TF_Fretes_CTRC_Detalhe::SituacaoTributariaExit(ui::TObject*) { HabilitaReducao(); }

// Page numbers follow the order of creation: 0 the bill, 1 the additional data, 2 the transported
// invoice. Gives -1 when no control shows the column or the control sits outside the pages.
int TF_Fretes_CTRC_Detalhe::PaginaDoCampo(const QString& coluna) const {
    ui::TControl* c = ControleDoCampo(coluna);
    if (c == nullptr) return -1;
    for (int i = 0; i < PageControl1->PageCount(); ++i) {
        QWidget* pagina = PageControl1->Pages(i);
        if (auto* w = dynamic_cast<QWidget*>(c); w != nullptr && pagina->isAncestorOf(w)) return i;
    }
    return -1;
}

// Finds the control that edits a column, ignoring case. Check boxes are not among the kinds
// examined, so the two PROPRIEDADE_RURAL columns give null. `coluna` must not be empty: children
// that are no data controls leave `campo` empty and would match it.
ui::TControl* TF_Fretes_CTRC_Detalhe::ControleDoCampo(const QString& coluna) const {
    const QString nome = coluna.toUpper();
    if (nome == QLatin1String("QUEMPAGA")) return DBRadioFrete;
    // Tried first so that NUMERO_CTRC leads to the field that can be typed in and not to its
    // read-only twin, DBEditFormulario.
    const ui::TControl* preferidos[] = {DBEdit1, DBNumEdit3};
    for (const ui::TControl* c : preferidos) {
        if (auto* e = dynamic_cast<const ui::TDBEdit*>(c); e != nullptr && e->DataField().toUpper() == nome) return const_cast<ui::TControl*>(c);
        if (auto* e = dynamic_cast<const ui::TDBNumEdit*>(c); e != nullptr && e->DataField().toUpper() == nome)
            return const_cast<ui::TControl*>(c);
    }
    for (QObject* o : findChildren<QObject*>()) {
        QString campo;
        if (auto* e = dynamic_cast<ui::TDBEdit*>(o)) campo = e->DataField();
        else if (auto* ne = dynamic_cast<ui::TDBNumEdit*>(o)) campo = ne->DataField();
        else if (auto* de = dynamic_cast<ui::TDBDateEdit*>(o)) campo = de->DataField();
        else if (auto* rg = dynamic_cast<ui::TDBRadioGroup*>(o)) campo = rg->DataField();
        else if (auto* me = dynamic_cast<ui::TDBMemo*>(o)) campo = me->DataField();
        else if (auto* lc = dynamic_cast<ui::TDBLookupComboBox*>(o)) campo = lc->DataField();
        if (campo.toUpper() == nome) return dynamic_cast<ui::TControl*>(o);
    }
    return nullptr;
}

// Brings the user to the field a message is about. An unknown column leaves page and focus as they
// are.
void TF_Fretes_CTRC_Detalhe::MostraCampo(const QString& coluna) {
    const int pagina = PaginaDoCampo(coluna);
    if (pagina < 0) return;
    PageControl1->SetActivePageIndex(pagina);
    fcdFoca(*this, ControleDoCampo(coluna));
}

// Rewrites every caption it is given, also when the id is empty or unknown and the row has no
// values, so the loop of look-ups treats that case like any other. A null label is skipped, which
// lets a caller show only part of the entity.
void TF_Fretes_CTRC_Detalhe::mostraEntidade(const QVariant& id, ui::TLabel* nome, ui::TLabel* endereco, ui::TLabel* cidade, ui::TLabel* uf,
                                            ui::TLabel* cnpj, ui::TLabel* inscricao) {
    const QVariantList l = fcdVazioOuZero(id) ? QVariantList() : freight::PrimeiraLinha(Q_Entidade.SQL, {{QStringLiteral("ID_ENTIDADE"), id}});
    if (nome) nome->SetCaption(freight::TextoDaLinha(l, 0));
    if (endereco) endereco->SetCaption(freight::TextoDaLinha(l, 1));
    if (cidade) cidade->SetCaption(freight::TextoDaLinha(l, 2));
    if (uf) uf->SetCaption(freight::TextoDaLinha(l, 3));
    if (cnpj) cnpj->SetCaption(freight::TextoDaLinha(l, 4));
    if (inscricao) inscricao->SetCaption(freight::TextoDaLinha(l, 5));
}

void TF_Fretes_CTRC_Detalhe::RemetenteExit(ui::TObject*) {
    mostraEntidade(valorCampo(QStringLiteral("ID_ENTIDADE_REMETENTE")), LabelNomeRemetente, LabelEnderecoRemetente, LabelCidadeRemetente,
                   LabelUFRemetente, LabelCnpjRemetente, LabelInscricaoRemetente);
    // The entity's place was just written to the captions, so for a rural sender the property's
    // must be put back over it.
    if (valorCampo(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).toInt() == 1) PropriedadeRemetenteExit(DBEdit3);
}

void TF_Fretes_CTRC_Detalhe::DestinatarioExit(ui::TObject*) {
    // The address goes into the bill only for a new bill or a changed recipient. A bill saved with
    // recipient 50 opens with 50 remembered: leaving the field at 50 keeps the stored address,
    // while changing it to 72 copies the new address and remembers 72. During an insert each exit
    // copies it again.
    const QVariant id = valorCampo(QStringLiteral("ID_ENTIDADE_DESTINATARIO"));
    const QVariantList l = fcdVazioOuZero(id) ? QVariantList() : freight::PrimeiraLinha(Q_Entidade.SQL, {{QStringLiteral("ID_ENTIDADE"), id}});
    LabelNomeDestinatario->SetCaption(freight::TextoDaLinha(l, 0));
    const bool inserindo = MainTable->State() == db::DataSetState::Insert;
    if (!l.isEmpty() && (inserindo || id != destinatarioLido_) && editavel()) {
        Campo(QStringLiteral("ENDERECO_DESTINATARIO")).SetAsString(freight::TextoDaLinha(l, 1));
        Campo(QStringLiteral("CIDADE_DESTINATARIO")).SetAsString(freight::TextoDaLinha(l, 2));
        Campo(QStringLiteral("UF_DESTINATARIO")).SetAsString(freight::TextoDaLinha(l, 3));
        destinatarioLido_ = id;
    }
    LabelCnpjDestinatario->SetCaption(freight::TextoDaLinha(l, 4));
    LabelInscricaoDestinatario->SetCaption(freight::TextoDaLinha(l, 5));
    // Only a foreign entity ("E") has an address typed on the bill.
    const bool editavel = freight::TextoDaLinha(l, 6) == QLatin1String("E");
    // From the declaration above, `editavel` is a local flag that hides the method of that name,
    // so the bill's own state can no longer be asked for below. The flag is also false for an
    // empty or unknown recipient, which locks the address as well.
    for (ui::TDBEdit* e : {DBEdit14, DBEdit15, DBEdit17}) {
        e->SetReadOnly(!editavel);
        e->SetColor(editavel ? ui::clWindow : ui::clBtnFace);
    }
}

void TF_Fretes_CTRC_Detalhe::ConsignatarioExit(ui::TObject*) {
    const QVariant id = valorCampo(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"));
    const QVariantList l = fcdVazioOuZero(id) ? QVariantList() : freight::PrimeiraLinha(Q_Entidade.SQL, {{QStringLiteral("ID_ENTIDADE"), id}});
    const bool inserindo = MainTable->State() == db::DataSetState::Insert;
    // Nothing is written without an entity or on a bill that cannot be edited.
    if (l.isEmpty() || !editavel()) return;
    // Name and documents are joined columns of the list, absent from some statements, hence
    // fcdPoe. They are refreshed at each exit, unlike the address below, which belongs to the bill
    // and changes only with the consignee.
    fcdPoe(MainTable, QStringLiteral("NOME_CONSIGNATARIO"), freight::TextoDaLinha(l, 0));
    if (inserindo || id != consignatarioLido_) {
        Campo(QStringLiteral("ENDERECO_CONSIGNATARIO")).SetAsString(freight::TextoDaLinha(l, 1));
        Campo(QStringLiteral("CIDADE_CONSIGNATARIO")).SetAsString(freight::TextoDaLinha(l, 2));
        Campo(QStringLiteral("UF_CONSIGNATARIO")).SetAsString(freight::TextoDaLinha(l, 3));
        consignatarioLido_ = id;
    }
    fcdPoe(MainTable, QStringLiteral("CPF_CNPJ_CONSIGNATARIO"), freight::TextoDaLinha(l, 4));
    fcdPoe(MainTable, QStringLiteral("RG_INSC_CONSIGNATARIO"), freight::TextoDaLinha(l, 5));
}

// Changes captions only, but one of them matters later: Frete_Natureza_Operacao reads the sender's
// state from its caption. For an entity in SP with a property in MG, the CFOP is looked up for MG.
void TF_Fretes_CTRC_Detalhe::PropriedadeRemetenteExit(ui::TObject*) {
    const QVariant id = valorCampo(QStringLiteral("ID_PROPRIEDADE_REMETENTE"));
    if (fcdVazioOuZero(id)) return;
    const QVariantList l = freight::PrimeiraLinha(Q_Propriedade.SQL, {{QStringLiteral("ID_PROPRIEDADE"), id}});
    if (l.isEmpty()) return;
    LabelEnderecoRemetente->SetCaption(freight::TextoDaLinha(l, 0));
    LabelCidadeRemetente->SetCaption(freight::TextoDaLinha(l, 1));
    LabelUFRemetente->SetCaption(freight::TextoDaLinha(l, 2));
    LabelCnpjRemetente->SetCaption(freight::TextoDaLinha(l, 3));
    LabelInscricaoRemetente->SetCaption(freight::TextoDaLinha(l, 4));
}

// Puts the property's description, city and state into the recipient's address on the bill, under
// the same rule as DestinatarioExit: for a new bill or a property other than the one remembered.
// The documents are captions and are rewritten at each call.
void TF_Fretes_CTRC_Detalhe::PropriedadeDestinatarioExit(ui::TObject*) {
    const QVariant id = valorCampo(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"));
    if (fcdVazioOuZero(id)) return;
    const QVariantList l = freight::PrimeiraLinha(Q_Propriedade.SQL, {{QStringLiteral("ID_PROPRIEDADE"), id}});
    if (l.isEmpty()) return;
    const bool inserindo = MainTable->State() == db::DataSetState::Insert;
    if ((inserindo || id != propriedadeDestinatarioLida_) && editavel()) {
        Campo(QStringLiteral("ENDERECO_DESTINATARIO")).SetAsString(freight::TextoDaLinha(l, 0));
        Campo(QStringLiteral("CIDADE_DESTINATARIO")).SetAsString(freight::TextoDaLinha(l, 1));
        Campo(QStringLiteral("UF_DESTINATARIO")).SetAsString(freight::TextoDaLinha(l, 2));
        propriedadeDestinatarioLida_ = id;
    }
    LabelCnpjDestinatario->SetCaption(freight::TextoDaLinha(l, 3));
    LabelInscricaoDestinatario->SetCaption(freight::TextoDaLinha(l, 4));
}

// Shows or hides the property with the box. Unticking it on an editable bill also removes the
// property chosen before, so the bill does not keep a key that can no longer be seen.
void TF_Fretes_CTRC_Detalhe::RuralRemetenteClick(ui::TObject*) {
    const bool rural = DBCheckRuralRemetente->Checked();
    DBEdit3->SetVisible(rural);
    B_PropriedadeRemetente->SetVisible(rural);
    if (!rural && !fcdVazio(valorCampo(QStringLiteral("ID_PROPRIEDADE_REMETENTE"))) && editavel()) {
        Campo(QStringLiteral("ID_PROPRIEDADE_REMETENTE")).Clear();
        // Brings back the entity's own place and documents. The key was cleared first, so even if
        // RemetenteExit goes on to the property's look-up, that one returns at once and does not
        // overwrite them.
        RemetenteExit(DBNumEdit6);
    }
}

void TF_Fretes_CTRC_Detalhe::RuralDestinatarioClick(ui::TObject*) {
    const bool rural = DBCheckRuralDestinatario->Checked();
    DBEdit4->SetVisible(rural);
    B_PropriedadeDestinatario->SetVisible(rural);
    if (!rural && !fcdVazio(valorCampo(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"))) && editavel()) {
        Campo(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO")).Clear();
    }
}

namespace fretes_ctrc_detalhe {
// Fills two captions from a city key and writes nothing to the bill. An empty or zero key skips
// the query and passes an empty row on.
void fcdCidade(const QVariant& id, ui::TLabel* nome, ui::TLabel* uf) {
    const QVariantList l = fcdVazioOuZero(id) ? QVariantList()
                                           : freight::PrimeiraLinha({QStringLiteral("SELECT DESCRICAO, UF FROM ORBEX_FIN.CIDADE WHERE ID_CIDADE = :ID_CIDADE")},
                                                           {{QStringLiteral("ID_CIDADE"), id}});
    nome->SetCaption(freight::TextoDaLinha(l, 0));
    uf->SetCaption(freight::TextoDaLinha(l, 1));
}
}  // namespace fretes_ctrc_detalhe
using namespace fretes_ctrc_detalhe;

void TF_Fretes_CTRC_Detalhe::CidadeColetaExit(ui::TObject*) {
    fcdCidade(valorCampo(QStringLiteral("ID_CIDADE_COLETA")), LabelCidadeColeta, LabelUFColeta);
}
void TF_Fretes_CTRC_Detalhe::CidadeEntregaExit(ui::TObject*) {
    fcdCidade(valorCampo(QStringLiteral("ID_CIDADE_ENTREGA")), LabelCidadeEntrega, LabelUFEntrega);
}
void TF_Fretes_CTRC_Detalhe::CidadePlacaExit(ui::TObject*) {
    const QVariant id = valorCampo(QStringLiteral("ID_CIDADE_PLACA"));
    if (fcdVazio(id)) return;
    fcdCidade(id, LabelCidadePlaca, LabelUFCidadePlaca);
}

// True when the state is empty or exists; the comparison is made in upper case, so "sp" is
// accepted. When it does not exist, the message is shown, the focus returns to the field and the
// caller gets false.
bool TF_Fretes_CTRC_Detalhe::UFPlacaExit(ui::TObject*) {
    const QString uf = valorCampo(QStringLiteral("UF_PLACA_V")).toString().trimmed();
    if (uf.isEmpty()) return true;
    const QVariantList l = freight::PrimeiraLinha({QStringLiteral("SELECT UF FROM ORBEX_MAT.ESTADO WHERE UF = :UF")}, {{QStringLiteral("UF"), uf.toUpper()}});
    if (!l.isEmpty()) return true;
    fcdInforma(QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."));
    fcdFoca(*this, DBEdit9);
    return false;
}

// The code is kept as text but compared as a number, so "007" finds carrier 7. The name is written
// only into a joined column of the list, and only while the dataset is being edited.
void TF_Fretes_CTRC_Detalhe::TransportadoraExit(ui::TObject*) {
    const QString codigo = valorCampo(QStringLiteral("TRANSPORTADORA")).toString().trimmed();
    const QVariantList l =
        codigo.isEmpty() ? QVariantList()
                         : freight::PrimeiraLinha({QStringLiteral("SELECT RAZAO_SOCIAL FROM ORBEX_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO")},
                                         {{QStringLiteral("CODIGO"), codigo.toDouble()}});
    LabelTransportadora->SetCaption(freight::TextoDaLinha(l, 0));
    fcdPoe(forms::EmEdicao(*MainTable) ? MainTable : nullptr, QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), freight::TextoDaLinha(l, 0));
}

// Works like the carrier's look-up, with the driver taken from the employees' table.
void TF_Fretes_CTRC_Detalhe::MotoristaExit(ui::TObject*) {
    const QString codigo = valorCampo(QStringLiteral("CODIGO_MOTORISTA")).toString().trimmed();
    const QVariantList l = codigo.isEmpty()
                               ? QVariantList()
                               : freight::PrimeiraLinha({QStringLiteral("SELECT NOME FROM ORBEX_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO")},
                                               {{QStringLiteral("CODIGO"), codigo.toDouble()}});
    LabelMotorista->SetCaption(freight::TextoDaLinha(l, 0));
    fcdPoe(forms::EmEdicao(*MainTable) ? MainTable : nullptr, QStringLiteral("NOME_MOTORISTA"), freight::TextoDaLinha(l, 0));
}

// Has three outcomes. No code opens the vehicle's fields for typing; an unknown code shows an
// error, returns to the code and opens them too; a registered vehicle copies its data into the
// bill and locks them.
void TF_Fretes_CTRC_Detalhe::VeiculoExit(ui::TObject*) {
    const QVariant codigo = valorCampo(QStringLiteral("CODIGO_VEICULO"));
    if (fcdVazio(codigo)) {
        LabelDescricaoVeiculo->SetCaption({});
        HabilitaVeiculo(true);
        return;
    }
    const QVariantList l = freight::PrimeiraLinha(Q_Veiculo.SQL, {{QStringLiteral("ID_EQUIPAMENTO"), codigo.toDouble()}});
    // A vehicle whose description is null or blank is treated like one that does not exist.
    if (l.isEmpty() || fcdVazio(l.at(0))) {
        LabelDescricaoVeiculo->SetCaption({});
        fcdErro(QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"));
        fcdFoca(*this, DBEdit22);
        HabilitaVeiculo(true);
        return;
    }
    LabelDescricaoVeiculo->SetCaption(freight::TextoDaLinha(l, 0));
    if (editavel()) {
        fcdPoe(MainTable, QStringLiteral("DESCRICAO_VEICULO"), freight::TextoDaLinha(l, 0));
        Campo(QStringLiteral("MARCA_VEICULO")).SetAsString(freight::TextoDaLinha(l, 1));
        Campo(QStringLiteral("PLACA")).SetAsString(freight::TextoDaLinha(l, 2));
        fcdPoe(MainTable, QStringLiteral("UF_PLACA_V"), freight::TextoDaLinha(l, 3));
        // The plate's state goes to one column only: UF_PLACA_V when the list's dataset carries
        // it, otherwise the bill's own UF_PLACA.
        if (MainTable->FindField(QStringLiteral("UF_PLACA_V")) == nullptr) Campo(QStringLiteral("UF_PLACA")).SetAsString(freight::TextoDaLinha(l, 3));
        Campo(QStringLiteral("PLACA_CARRETA")).SetAsString(freight::TextoDaLinha(l, 4));
    }
    HabilitaVeiculo(false);
    DBEdit8->SetEnabled(true);
    B_CidadePlaca->SetEnabled(true);
    // The city of the plate is the one thing left to type in this box, so the cursor goes straight
    // there.
    fcdFoca(*this, DBEdit8);
}

// Validates the nature and, when it changed, looks up the CFOP again. False means a message was
// shown and the field has the focus back.
bool TF_Fretes_CTRC_Detalhe::NaturezaCargaExit(ui::TObject*) {
    const QVariant natureza = valorCampo(QStringLiteral("ID_NATUREZA_CARGA"));
    v_new_natureza_carga = natureza;
    if (fcdVazio(natureza)) {
        fcdInforma(QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"));
        fcdFoca(*this, DBNumEdit9);
        return false;
    }
    const QVariantList l = freight::PrimeiraLinha({QStringLiteral("SELECT DESCRICAO_NATUREZA FROM ORBEX_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :ID")},
                                         {{QStringLiteral("ID"), natureza}});
    LabelNaturezaCarga->SetCaption(freight::TextoDaLinha(l, 0));
    // Compared with the nature found on opening: a bill opened with 4 keeps its CFOP while 4
    // stays, and leaving the field with 7 looks it up. The mark is not moved here, so each later
    // exit with 7 looks it up again. The test for an empty mark covers a new bill whose nature
    // would convert to the same number as null.
    if (natureza.toDouble() != v_old_natureza_carga.toDouble() || fcdVazio(v_old_natureza_carga)) {
        if (!Frete_Natureza_Operacao()) {
            fcdFoca(*this, DBNumEdit9);
            return false;
        }
    }
    return true;
}

// Sets the CFOP from the pair of states. It needs the sender's look-up to have run, because that
// state exists only as a caption, while the recipient's is read from the bill. A missing state or
// payer shows a message and gives false.
bool TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao() {
    const QString ufRemetente = LabelUFRemetente->Caption().trimmed();
    const QString ufDestinatario = valorCampo(QStringLiteral("UF_DESTINATARIO")).toString().trimmed();
    // A lone "-" is taken as a state that was not given, like an empty one.
    if (ufRemetente.isEmpty() || ufRemetente == QLatin1String("-")) {
        fcdInforma(QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
        return false;
    }
    if (ufDestinatario.isEmpty() || ufDestinatario == QLatin1String("-")) {
        fcdInforma(QStringLiteral("U.F. do Destinatário inexistente ou não Informado!"));
        return false;
    }
    const QVariant quem = valorCampo(QStringLiteral("QUEMPAGA"));
    if (fcdVazio(quem) || quem.toInt() < 0 || quem.toInt() > 3) {
        fcdInforma(QStringLiteral("Tipo de Frete(Pago/A Pagar) não Informado!"));
        return false;
    }
    const QVariantList l = freight::PrimeiraLinha(Q_NaturezaOperacaoFrete.SQL, {{QStringLiteral("UF_REMETENTE"), ufRemetente.toUpper()},
                                                                       {QStringLiteral("UF_DESTINATARIO"), ufDestinatario.toUpper()}});
    // A pair of states without a set-up is no error: the CFOP already on the bill stays and the
    // result is still true.
    if (!l.isEmpty() && editavel()) {
        Campo(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetValue(l.at(0));
    }
    return true;
}

void TF_Fretes_CTRC_Detalhe::PrecoFreteEnter(ui::TObject*) { v_old_id_preco_frete = valorCampo(QStringLiteral("ID_PRECO_FRETE")); }

// Loads the price into Valor_Frete and carries it through to the totals. No code means a price of
// 0; a code unknown to the company is reported and removed from the bill, and the method returns
// false before any amount is computed.
bool TF_Fretes_CTRC_Detalhe::PrecoFreteExit(ui::TObject*) {
    const QVariant preco = valorCampo(QStringLiteral("ID_PRECO_FRETE"));
    if (fcdVazioOuZero(preco)) {
        Valor_Frete = 0;
        LabelPrecoFrete->SetCaption({});
    } else {
        const QVariantList l = freight::PrimeiraLinha(Q_PrecoFrete.SQL, {{QStringLiteral("ID_PRECO_FRETE"), preco}, {QStringLiteral("CODIGO_EMPRESA"), Empresa}});
        if (l.isEmpty()) {
            fcdErro(QStringLiteral("Código preço frete inválido"));
            if (editavel()) Campo(QStringLiteral("ID_PRECO_FRETE")).Clear();
            LabelPrecoFrete->SetCaption({});
            fcdFoca(*this, DBNumEdit7);
            return false;
        }
        Valor_Frete = l.at(0).toDouble();
        LabelPrecoFrete->SetCaption(freight::TextoDaLinha(l, 2));
        if (editavel()) {
            // A price without a type leaves the type chosen on the bill.
            if (!fcdVazio(l.at(3))) Campo(QStringLiteral("TIPO_PRECO")).SetValue(l.at(3));
            // The registered toll replaces the bill's only for a price changed after loading.
            // Going from price 12 to 15 brings the toll of 15; passing through the field with 12
            // unchanged keeps a toll typed by hand.
            if (InicForm != 1 && preco.toDouble() != v_old_id_preco_frete.toDouble())
                Campo(QStringLiteral("VALOR_PEDAGIO")).SetAsFloat(l.at(1).toDouble());
        }
    }
    // Brazilian format, so 1234.5 shows as 1.234,50.
    LabelValorTonelada->SetCaption(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor_Frete, 'f', 2));
    // Remembered now as well, so a further exit without an entry in between does not count as a
    // change.
    v_old_id_preco_frete = preco;
    if (forms::PodeReceberFoco(*this, DBNumEditValorFrete)) DBNumEditValorFrete->SetFocus();
    // Called even though taking the focus may already have run it: during loading, or with the
    // field disabled, the focus does not move. Running it twice writes the same value. It has to
    // come before Calcula_Total, which adds up the subtotal it writes.
    ValorFreteEnter(DBNumEditValorFrete);
    Calcula_Total();
    InicForm = 0;
    return true;
}

void TF_Fretes_CTRC_Detalhe::ValorFreteEnter(ui::TObject*) {
    // When the weight and price give no value, the amount on the bill stays, which is how a
    // freight value can be typed by hand. When they do give one, it replaces a typed amount each
    // time the field is entered.
    const std::optional<double> valor = freight::ValorFrete(valorCampo(QStringLiteral("PESO_FRETE")).toDouble(), Valor_Frete);
    if (!valor) return;
    if (!editavel()) return;
    Campo(QStringLiteral("VALOR_SUBTOTAL")).SetAsFloat(*valor);
}

void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
    // An empty dataset is left alone, except during an insert or edit, when the bill is in the
    // buffer and has no row yet.
    if (MainTable == nullptr || !MainTable->Active() || (MainTable->IsEmpty() && !forms::EmEdicao(*MainTable))) return;
    // Charges that are null count as 0. The arithmetic is in freight::Calcula_Total, qualified
    // because this method has the same name.
    freight::ComposicaoFrete f;
    f.valorSubtotal = valorCampo(QStringLiteral("VALOR_SUBTOTAL")).toDouble();
    f.valorSecCat = valorCampo(QStringLiteral("VALOR_SEC_CAT")).toDouble();
    f.valorDespesas = valorCampo(QStringLiteral("VALOR_DESPESAS")).toDouble();
    f.valorPedagio = valorCampo(QStringLiteral("VALOR_PEDAGIO")).toDouble();
    f.valorOutros = valorCampo(QStringLiteral("VALOR_OUTROS")).toDouble();
    f.valorIcms = valorCampo(QStringLiteral("VALOR_ICMS")).toDouble();
    // Taken from the company's parameters; without a row the ICMS is treated as not paid by the
    // service taker.
    f.icmsPagoTomador = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("ICMS_PAGO_TOMADOR")).AsFloat() != 0;
    const freight::TotaisFrete t = freight::Calcula_Total(f);
    if (!editavel()) return;
    Campo(QStringLiteral("BASE_CALCULO")).SetAsFloat(t.baseCalculo);
    Campo(QStringLiteral("VALOR_TOTAL")).SetAsFloat(t.valorTotal);
}

// Computes the ICMS from the base on the bill, so the base must be current; leaving any of the
// charges has refreshed it. The total follows when Calcula_Total runs next.
void TF_Fretes_CTRC_Detalhe::AliquotaExit(ui::TObject*) {
    const std::optional<double> icms =
        freight::ValorIcmsFrete(valorCampo(QStringLiteral("BASE_CALCULO")).toDouble(), valorCampo(QStringLiteral("ALIQUOTA")).toDouble());
    if (!icms) return;
    if (!editavel()) return;
    Campo(QStringLiteral("VALOR_ICMS")).SetAsFloat(*icms);
}

// Proposes the issue date as return date, but only into an empty field. Changing the issue date
// later does not move a return date already set.
void TF_Fretes_CTRC_Detalhe::DataEmissaoExit(ui::TObject*) {
    if (!fcdVazio(valorCampo(QStringLiteral("DATA_RETORNO"))) || fcdVazio(valorCampo(QStringLiteral("DATA_EMISSAO")))) return;
    if (!editavel()) return;
    Campo(QStringLiteral("DATA_RETORNO")).SetValue(valorCampo(QStringLiteral("DATA_EMISSAO")));
}

void TF_Fretes_CTRC_Detalhe::B_InsereObservacaoClick(ui::TObject*) {
    if (!B_InsereObservacao->Enabled() || MainTable == nullptr) return;
    const QString atual = valorCampo(QStringLiteral("OBSERVACAO")).toString();
    // Adds the company's standard remark after the text present. At the limit, 92 characters plus
    // one line break leave 107 of the field's 200 for the standard text; with 93 the insertion is
    // refused.
    if (atual.size() > 92) {
        fcdInforma(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        return;
    }
    const QString padrao = Q_Parametros.IsEmpty() ? QString() : Q_Parametros.FieldByName(QStringLiteral("OBSERVACAO_CTRC")).AsString();
    if (!editavel()) return;
    // The line break is put in only after existing text, so a remark does not begin with a blank
    // line.
    Campo(QStringLiteral("OBSERVACAO")).SetAsString(atual.isEmpty() ? padrao : atual + QLatin1Char('\n') + padrao);
}

void TF_Fretes_CTRC_Detalhe::B_CondicoesEspeciaisClick(ui::TObject*) {
    if (MainTable == nullptr) return;
    QString linha;
    // The products can be looked up only for an invoice of the company itself.
    if (valorCampo(QStringLiteral("NOTA_PROPRIA")).toInt() == 1) {
        const QVariantList l = freight::PrimeiraLinha(Q_ProdutosTransportados.SQL,
                                             {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), valorCampo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))},
                                              {QStringLiteral("NOTA_SAIDA"), valorCampo(QStringLiteral("NOTA_SAIDA_TRANSPORTADA"))},
                                              {QStringLiteral("CODIGO_EMPRESA"), valorCampo(QStringLiteral("CODIGO_EMPRESA"))}});
        // The first row decides. The types come sorted, so a load with both CONGELADO and
        // RESFRIADO products gives CONGELADO and the bill gets the frozen-goods instruction.
        const QString tipo = freight::TextoDaLinha(l, 0);
        if (tipo == QLatin1String("CONGELADO")) linha = QStringLiteral("MANTER CONGELADO DE -25C A -15C ");
        else if (tipo == QLatin1String("RESFRIADO")) linha = QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    }
    const QString atual = valorCampo(QStringLiteral("OBSERVACAO")).toString();
    if (!editavel()) return;
    Campo(QStringLiteral("OBSERVACAO")).SetAsString(atual.isEmpty() ? linha : atual + QLatin1Char('\n') + linha);
}

// ---- Searches ------------------------------------------------------------------------

namespace fretes_ctrc_detalhe {
// A search's choice into the bill's field, then the field's own exit.
void fcdEscolhe(db::Query* q, const QString& campo, const QVariant& valor) {
    // Null means the search was closed without a choice, and the bill is then not even put into
    // edit. Otherwise an edit is opened when needed, so a search also works on a bill that was
    // only being browsed.
    if (valor.isNull() || q == nullptr) return;
    if (!forms::EmEdicao(*q)) q->Edit();
    q->FieldByName(campo).SetValue(valor);
}
}  // namespace fretes_ctrc_detalhe
using namespace fretes_ctrc_detalhe;

namespace fretes_ctrc_detalhe {

// The entities of the relationship types set up for this database user, searched by
// name: the chosen key, null when none.
QVariant fcdPesquisaEntidade() {
    // EXISTS lists an entity once even when several of its relationship types match. A database
    // user without a set-up gets an empty list. The sort argument repeats the quoted column title,
    // so renaming a title means changing both.
    return F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.NOME_FANTASIA \"Fantasia\", E.CPF_CNPJ \"CPF / CNPJ\""
                       "  FROM ORBEX_VEN.ENTIDADE E"
                       " WHERE EXISTS (SELECT 1 FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE R"
                       "                 JOIN ORBEX_VEN.ITEM_SETUP_ENTIDADE I ON I.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
                       "                 JOIN ORBEX_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE"
                       "                WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND UPPER(S.USUARIO) = UPPER(SESSION_USER))"),
        1, 2, 1, pgWordSearch, QStringLiteral("\"Razão Social\""));
}

}  // namespace fretes_ctrc_detalhe

// The choice is written through the dataset, which does not make the control run its exit, so the
// handler is called here to fill captions and address. Without it the previous entity's name would
// stay beside the new key.
void TF_Fretes_CTRC_Detalhe::PesquisaEntidade(ui::TDBEdit* campo) {
    const QVariant v = fcdPesquisaEntidade();
    if (v.isNull()) return;
    fcdEscolhe(MainTable, campo->DataField(), v);
    if (campo->OnExit) campo->OnExit(campo);
}

void TF_Fretes_CTRC_Detalhe::PesquisaEntidade(ui::TDBNumEdit* campo) {
    const QVariant v = fcdPesquisaEntidade();
    if (v.isNull()) return;
    fcdEscolhe(MainTable, campo->DataField(), v);
    if (campo->OnExit) campo->OnExit(campo);
}

// Lists only the properties of the entity held in `colunaEntidade`. With no entity chosen the
// parameter is null, the comparison matches nothing and the list is empty.
void TF_Fretes_CTRC_Detalhe::PesquisaPropriedade(ui::TDBEdit* campo, const QString& colunaEntidade) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT P.ID_PROPRIEDADE_RURAL \"Código\", P.DESCRICAO \"Propriedade\", CI.DESCRICAO \"Cidade\", CI.UF \"UF\""
                       "  FROM ORBEX_PEC.PROPRIEDADE_RURAL P"
                       "  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = P.CEP LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"
                       " WHERE P.ID_ENTIDADE = :ID_ENTIDADE"),
        1, 2, 1, pgWordSearch, QStringLiteral("\"Propriedade\", \"Cidade\""),
        {{QStringLiteral("ID_ENTIDADE"), valorCampo(colunaEntidade)}});
    if (v.isNull()) return;
    fcdEscolhe(MainTable, campo->DataField(), v);
    if (campo->OnExit) campo->OnExit(campo);
}

// Used for the city of the plate; the overload below serves the collection and delivery cities,
// whose fields are numeric controls.
void TF_Fretes_CTRC_Detalhe::PesquisaCidade(ui::TDBEdit* campo) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM ORBEX_FIN.CIDADE"), 1, 2, 1, pgWordSearch,
        QStringLiteral("\"Cidade\""));
    if (v.isNull()) return;
    fcdEscolhe(MainTable, campo->DataField(), v);
    if (campo->OnExit) campo->OnExit(campo);
}

void TF_Fretes_CTRC_Detalhe::PesquisaCidade(ui::TDBNumEdit* campo) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM ORBEX_FIN.CIDADE"), 1, 2, 1, pgWordSearch,
        QStringLiteral("\"Cidade\""));
    if (v.isNull()) return;
    fcdEscolhe(MainTable, campo->DataField(), v);
    if (campo->OnExit) campo->OnExit(campo);
}

// No exit handler is run: the choice comes from the same table that UFPlacaExit checks against, so
// it is bound to pass.
void TF_Fretes_CTRC_Detalhe::PesquisaUF() {
    const QVariant v = F_PesquisaGlobal5->Open(QStringLiteral("SELECT UF \"UF\", NOME \"Estado\" FROM ORBEX_MAT.ESTADO"), 1, 2, 1,
                                               pgWordSearch);
    if (v.isNull()) return;
    fcdEscolhe(MainTable, DBEdit9->DataField(), v);
}

void TF_Fretes_CTRC_Detalhe::PesquisaTransportadora() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM ORBEX_VEN.TRANSPORTADORA"), 2, 1, 1,
        pgWordSearch);
    if (v.isNull()) return;
    fcdEscolhe(MainTable, QStringLiteral("TRANSPORTADORA"), v);
    TransportadoraExit(DBEdit7);
}

// The bill gets the code; MotoristaExit then reads the name again for the caption and the joined
// column.
void TF_Fretes_CTRC_Detalhe::PesquisaMotorista() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Motorista\" FROM ORBEX_RH.FUNCIONARIO"), 1, 2, 1, pgWordSearch,
        QStringLiteral("\"Motorista\""));
    if (v.isNull()) return;
    fcdEscolhe(MainTable, QStringLiteral("CODIGO_MOTORISTA"), v);
    MotoristaExit(DBEdit12);
}

// The left join keeps trips that have no driver. Only the key goes to the bill; the trip has no
// caption, so no exit follows.
void TF_Fretes_CTRC_Detalhe::PesquisaViagem() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT V.ID_VIAGEM_TRANSPORTADORA \"Código\", V.CODIGO_EMPRESA \"Empresa\", V.DATA_VIAGEM \"Data\","
                       " V.PLACA_VEICULO \"Placa Veículo\", F.NOME \"Motorista\""
                       "  FROM ORBEX_VEN.VIAGEM_TRANSPORTADORA V LEFT JOIN ORBEX_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = V.CODIGO_MOTORISTA"),
        1, 1, 1, pgWordSearch);
    if (v.isNull()) return;
    fcdEscolhe(MainTable, QStringLiteral("ID_VIAGEM_TRANSPORTADORA"), v);
}

// VeiculoExit afterwards copies the vehicle's data and locks its fields, just as if the code had
// been typed.
void TF_Fretes_CTRC_Detalhe::PesquisaVeiculo() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_EQUIPAMENTO \"Código\", PLACA \"Placa\" FROM ORBEX_FRO.EQUIPAMENTO"), 2, 1, 1,
        pgWordSearch, QStringLiteral("\"Código\""));
    if (v.isNull()) return;
    fcdEscolhe(MainTable, QStringLiteral("CODIGO_VEICULO"), v);
    VeiculoExit(DBEdit22);
}

// Leaves out natures marked 'I'; one with a null situation counts as 'A' and is listed. The exit
// run afterwards may also set a new CFOP.
void TF_Fretes_CTRC_Detalhe::PesquisaNaturezaCarga() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO_NATUREZA \"Descrição\" FROM ORBEX_PEC.NATUREZA_CARGA"
                       " WHERE COALESCE(SITUACAO, 'A') <> 'I'"),
        1, 2, 1, pgWordSearch, QStringLiteral("\"Código\""));
    if (v.isNull()) return;
    fcdEscolhe(MainTable, QStringLiteral("ID_NATUREZA_CARGA"), v);
    NaturezaCargaExit(DBNumEdit9);
}

void TF_Fretes_CTRC_Detalhe::PesquisaPrecoFrete() {
    // Clicking the search does not have to pass through the field, so the code before the choice
    // is noted here. PrecoFreteExit needs it to see that the price changed and bring its toll.
    PrecoFreteEnter(DBNumEdit7);
    // Limited to the same company as the look-up in PrecoFreteExit, so a price chosen here is
    // found again there.
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\","
                       " CASE TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END \"Tipo Frete\""
                       "  FROM ORBEX_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        1, 2, 1, pgWordSearch, QStringLiteral("\"Código\""), {{QStringLiteral("CODIGO_EMPRESA"), Empresa}});
    if (v.isNull()) return;
    fcdEscolhe(MainTable, QStringLiteral("ID_PRECO_FRETE"), v);
    PrecoFreteExit(DBNumEdit7);
}

// Offers only operations marked 'S'. COALESCE shows the description for an operation that has no
// name.
void TF_Fretes_CTRC_Detalhe::PesquisaCFOP() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT COALESCE(NOME, DESCRICAO) \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM ORBEX_MAT.NATUREZA_OPERACAO"
                       " WHERE OPERACAO = 'S'"),
        2, 1, 1, pgWordSearch, QStringLiteral("\"Nome\""));
    if (v.isNull()) return;
    fcdEscolhe(MainTable, QStringLiteral("CODIGO_NATUREZA_OPERACAO"), v);
}

void TF_Fretes_CTRC_Detalhe::PesquisaSituacaoTributaria() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DESCRICAO \"descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\" FROM ORBEX_FIS.SITUACAO_TRIBUTARIA"), 2, 1, 1,
        pgWordSearch, QStringLiteral("\"descrição\""));
    // Has no null test of its own because fcdEscolhe ignores a null choice; the exit then just
    // sets the reduction field again for the situation already on the bill.
    fcdEscolhe(MainTable, QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"), v);
    SituacaoTributariaExit(DBEdit23);
}

// ---- Saving and leaving --------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::Grava() {
    // Guards the save itself, since the disabled pages stop typing but not a save already under
    // way. Pending changes on a released bill are discarded, and the caller gets no message about
    // it. Other bills go on to the base's save, whose commit runs confirmaNumero.
    if (MainTable != nullptr && valorCampo(QStringLiteral("LIBERADO")).toInt() == 1 && forms::EmEdicao(*MainTable)) {
        // A bill released for issue is not changed here.
        MainTable->Cancel();
        return;
    }
    TF_DetailGrid2::Grava();
}

// Only in invoicing mode is the caller's list reopened from here, and only when it supplied the
// callback.
void TF_Fretes_CTRC_Detalhe::aposGravar() {
    if (!Faturamento.Ativo) return;
    if (ReabreLista) ReabreLista();
}

void TF_Fretes_CTRC_Detalhe::B_GravaClick(ui::TObject* Sender) {
    TF_DetailGrid2::B_GravaClick(Sender);
    // Invoicing mode ends with the save, but the flag may be cleared only after aposGravar, which
    // reads it to decide on reopening the list. If the base's save throws, none of this runs and
    // the mode stays on for another attempt.
    const bool faturamento = Faturamento.Ativo;
    aposGravar();
    if (faturamento) Faturamento.Ativo = false;
}

void TF_Fretes_CTRC_Detalhe::B_SairClick(ui::TObject* Sender) {
    TF_DetailGrid2::B_SairClick(Sender);
    // Comes after the base has handled the leaving, so the list is reopened on the state it left
    // behind. The invoicing flag is not changed here.
    aposGravar();
}
