/*
 * Drives the purchase order editor on top of the order list: header fields live in the list's
 * current row, while items, payment terms, discount tables and monitoring requests have queries of
 * their own, keyed by the order's number. The constructor writes the statements and wires the
 * events, FormShow loads everything for the current order and locks what its state forbids, and
 * FormClose settles what is pending. Edits with a code check it on leaving and fill in the
 * description; the searches write the code and run that same exit code. Detail rows refer to a
 * stored order, so the order is saved and put back into edit before they are added.
 */
#include "src/purchase/U_OrdemCompraDetalhe.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"

#include "src/frame/U_ORBEX.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_NicePlanetAPI.h"
#include "src/purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "src/purchase/OrdemCompraFormaPagamentoRegras.h"
#include "src/purchase/OrdemCompraItemRegras.h"
#include "src/purchase/U_OrdemCompraAdiantamento.h"
#include "src/purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "src/purchase/U_TabelaDescontoDetalhe.h"
#include "src/purchase/U_OrdemCompraItens.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/weighing/RomaneioBanco.h"

// Other windows and the file's own helpers, such as campoForma, reach the editor through this
// pointer. It is set early in the constructor and cleared by the destructor.
TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe = nullptr;

namespace {

// The editor has no order query of its own: the header is the current row of the list's table.
// Everything that reads or writes the header comes through here, so a missing list gives a clear
// error and not a null access.
db::Query& listaOrdem() {
    if (F_OrdemCompra == nullptr)
        throw db::ELogicError(QStringLiteral("O detalhe da ordem de compra precisa da lista de ordens de compra aberta."));
    return F_OrdemCompra->MainTable;
}

db::Field& campoOrdem(const char* nome) { return listaOrdem().FieldByName(QString::fromUtf8(nome)); }

// These are the two states in which a row accepts field values. In the others a handler either
// calls Edit first, as EditaOrdem does, or leaves the row alone.
bool emEdicaoOuInclusao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// A query made for one look-up, its parameters bound by the caller.
bool existe(const QStringList& sql, const QString& parametro, const QVariant& valor) {
    // Answers whether the statement finds a row for the one value bound. A null value matches
    // nothing under SQL's "=", so an order without a number yet gives false.
    db::Query q(db::Data_Base());
    q.SQL = sql;
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

// The order of the calls counts. The statements come first, since the builders after them bind
// grids and handlers to those queries, and the global has to be set before a handler can run.
// Nothing is loaded here; that waits for FormShow or for a new order.
TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(QWidget* owner)
    : TCF_OrdemCompraDetalhe(owner, QStringLiteral("F_OrdemCompraDetalhe"),
                             F_OrdemCompra != nullptr ? &F_OrdemCompra->DS_MainTable : nullptr),
      Q_Parametros(db::Data_Base()),
      Q_Funcionario(db::Data_Base()),
      Q_Tipo_Entidade(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_Atualiza_Pesos(db::Data_Base()),
      Q_Consulta_Acerto(db::Data_Base()),
      Q_PropriedadeRural(db::Data_Base()),
      Q_Item_Ordem_Compra_Gado(db::Data_Base()),
      Q_LoteAbate(db::Data_Base()),
      Q_PecuaristaCartaoAssinatura(db::Data_Base()),
      Q_AtualizaPauta(db::Data_Base()),
      Q_Recebimento(db::Data_Base()) {
    // The list's after-insert handler reaches the editor through the global while the
    // editor inserts its first row.
    F_OrdemCompraDetalhe = this;
    CriaConsultas();
    CriaMonitoramento();

    cxDBRoteiro->SetDataSource(&DS_PropriedadeRural);
    CriaItens();
    CriaFormaPagamento();
    CriaTabelaDesconto();
    CriaLotes();
    CriaAdiantamentos();

    LigaCabecalho();
    PageControl2->OnChange = [this](ui::TObject* s) { PageControl2Change(s); };
    btnModificar->OnClick = [this](ui::TObject* s) { btnModificarClick(s); };
    LigaCiclo();
    DBGrid14->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    DBGrid15->OnTitleClick = [this](ui::TColumn* c) { DBGrid15TitleClick(c); };
}

TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe() {
    // The advance window goes first, while the editor and its global pointer are still there.
    if (F_OrdemCompraAdiantamento != nullptr) F_OrdemCompraAdiantamento->Free();
    if (F_OrdemCompraDetalhe == this) F_OrdemCompraDetalhe = nullptr;
}

// Fills in names and statement texts only. Each user of a query binds its parameters and opens it,
// so a statement can be changed here without touching the handlers, provided its parameter and
// column names stay.
void TF_OrdemCompraDetalhe::CriaConsultas() {
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ FILTRA_ORDEM_FECHADA, APROVACAO_ORDEM_COMPRA, UTILIZA_ALIQUOTA_DESCONTO,"),
        QStringLiteral("       DESCRICAO_FUNRURAL, EMPENHO_ADIANTAMENTO_ICMS, UTILIZA_MOTIVO_RECLASSIFICACAO,"),
        QStringLiteral("       COTA_ABATE_DATA_DIGITACAO, IMPRIME_INSS, IMPR_FRETE_COMISS_DESPESA_GTA,"),
        QStringLiteral("       PESAGEM_ITEM_RECEBIMENTO, UTILIZA_WORKFLOW_PRECO_ACERTO, FORMA_CONTROLE_WORKFLOW_ACERTO,"),
        QStringLiteral("       BLOQ_NEGOCIACAO_OC_APROVADA, IMPRIME_DESPESAS_ACESSORIAS_OC, VALIDAR_ESPECIE_NEGOCIADA_OC,"),
        QStringLiteral("       FUNRURAL_PESSOA_FISICA, FUNRURAL_PESSOA_JURIDICA, DESCRICAO_CAMPO_FUNDEPEC,"),
        QStringLiteral("       DESCRICAO_CAMPO_FUNDEINFRA, INFORMAR_ANIMAIS_MORTOS"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // The user is found by equality: a LIKE would let "_" in one name match another's.
    Q_Funcionario.Name = QStringLiteral("Q_Funcionario");
    Q_Funcionario.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ PERMITE_ALTERAR_PRECOS_LOTE, CANCELAR_ORDEM_COMPRA_GADO, ALTERA_TAB_DESCONTO_GADO"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:username))"),
    };
    Q_Tipo_Entidade.Name = QStringLiteral("Q_Tipo_Entidade");
    // Two scalar subselects over DUAL give one row whatever the tables hold. A kind that is not
    // registered comes back as a null column, not as an empty result.
    Q_Tipo_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/"),
        QStringLiteral("       (SELECT ID_TIPO_ENTIDADE FROM ORBEX_VEN.TIPO_ENTIDADE"),
        QStringLiteral("         WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR) \"Assessor\","),
        QStringLiteral("       (SELECT ID_TIPO_ENTIDADE FROM ORBEX_VEN.TIPO_ENTIDADE"),
        QStringLiteral("         WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_POPRIETARIO) \"Proprietario\""),
        QStringLiteral("  FROM DUAL"),
    };
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE"),
        QStringLiteral(" WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    // The net weight as the close's check computes it, yield included, so that once
    // updated the lot no longer differs.
    Q_Atualiza_Pesos.Name = QStringLiteral("Q_Atualiza_Pesos");
    // With weight 100, a weight discount of 2, a discount of 5 percent and a yield of 90 percent,
    // the net weight is (100 - 2 - 5) * 0.9 = 83.7. The last condition limits the update to price
    // rows whose stored value differs, so rows that agree keep their settled quantity as well. A
    // null stored net weight does not compare as different and is left out.
    Q_Atualiza_Pesos.SQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.LOTE_ABATE_PRECO L"),
        QStringLiteral("   SET PESO_LIQUIDO = ROUND((L.PESO - L.DESCONTO_PESO - L.PESO * (NVL(L.DESCONTO, 0) / 100))"),
        QStringLiteral("                            * (L.PERCENTUAL_APROVEITAMENTO / 100), 3),"),
        QStringLiteral("       QUANTIDADE_ACERTO = L.QUANTIDADE"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND ROUND((L.PESO - L.DESCONTO_PESO - L.PESO * (NVL(L.DESCONTO, 0) / 100))"),
        QStringLiteral("             * (L.PERCENTUAL_APROVEITAMENTO / 100), 3) <> L.PESO_LIQUIDO"),
    };
    Q_Consulta_Acerto.Name = QStringLiteral("Q_Consulta_Acerto");
    // Finds settlements of one lot that are closed and not cancelled; an open or cancelled one
    // does not count.
    Q_Consulta_Acerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ A.ID_ACERTO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND A.ENCERRADO = 1"),
        QStringLiteral("   AND A.CANCELADO = 0"),
    };
    Q_PropriedadeRural.Name = QStringLiteral("Q_PropriedadeRural");
    Q_PropriedadeRural.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_PROPRIEDADE_RURAL, ROTEIRO"),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL"),
        QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
    };
    Q_PecuaristaCartaoAssinatura.Name = QStringLiteral("Q_PecuaristaCartaoAssinatura");
    // The parameter is compared with the farmer's entity id, not with the key of PECUARISTA. That
    // fits the order, whose ID_PECUARISTA field receives the entity id in DBEdit2Exit. The newest
    // card by inclusion date is the one used.
    Q_PecuaristaCartaoAssinatura.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ A.DATA_VIGENCIA, A.CARTAO_ASSINATURA_NOME, A.CARTAO_ASSINATURA_ARQUIVO"),
        QStringLiteral("  FROM ORBEX_PEC.PECUARISTA_ASSINATURA A"),
        QStringLiteral("  JOIN ORBEX_PEC.PECUARISTA P ON P.ID_PECUARISTA = A.ID_PECUARISTA"),
        QStringLiteral(" WHERE P.ID_ENTIDADE = :ID_PECUARISTA"),
        QStringLiteral(" ORDER BY A.DATA_INCLUSAO DESC"),
        QStringLiteral(" LIMIT 1"),
    };
    Q_AtualizaPauta.Name = QStringLiteral("Q_AtualizaPauta");
    // A state missing from ESTADO gives no row even if a price exists for it. AtualizaPautaItens
    // reads an empty result as a price of 0.
    Q_AtualizaPauta.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ DISTINCT C.VALOR"),
        QStringLiteral("  FROM ORBEX_PEC.PAUTA_COMPRA_GADO C"),
        QStringLiteral("  JOIN ORBEX_MAT.ESTADO E ON E.UF = C.UF"),
        QStringLiteral(" WHERE C.UF = :UF"),
        QStringLiteral("   AND C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
    };
    Q_Recebimento.Name = QStringLiteral("Q_Recebimento");
    Q_Recebimento.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ R.*"),
        QStringLiteral("  FROM ORBEX_PEC.RECEBIMENTO_GADO R"),
        QStringLiteral(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY R.ID_RECEBIMENTO_GADO"),
    };
    Q_LoteAbate.Name = QStringLiteral("Q_LoteAbate");
    // Sorted by lot number and then by sequence. Its parameter is named ID_ORDEM_COMPRA, shorter
    // than the column it is compared with, and the callers bind it under that name.
    Q_LoteAbate.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ L.*"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA"),
        QStringLiteral(" ORDER BY L.NUMERO_LOTE, L.SEQUENCIA"),
    };
}

// The order's key as the list's row names it. It is null until a new order has received its
// number, so queries bound to it then find nothing.
QVariant TF_OrdemCompraDetalhe::Ordem() const { return campoOrdem("Número Ordem Compra").Value(); }

// Reads a switch column where 1 means on. A closed query or a company without a parameter row
// counts as off, so callers need no check of their own.
bool TF_OrdemCompraDetalhe::Ligado(const db::Query& q, const char* campo) {
    return q.Active() && !q.IsEmpty() && q.FieldByName(QString::fromUtf8(campo)).AsFloat() == 1;
}

// Closing first matters: the new order number is used only by the next open. Calling this again is
// also how the item list is refreshed after its rows were changed by direct statements.
void TF_OrdemCompraDetalhe::AtivaQuery() {
    Q_Item_Ordem_Compra_Gado.Close();
    Q_Item_Ordem_Compra_Gado.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_Item_Ordem_Compra_Gado.Open();
}

// Leaves the result in Q_Entidade for the caller, who must test IsEmpty before reading it. The
// query is shared by the advisor, farmer and responsible checks, so its row is good only until the
// next call.
void TF_OrdemCompraDetalhe::AtivaEntidade(double codigo_entidade) {
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigo_entidade);
    Q_Entidade.Open();
}

// Leaving accessory expenses out would change the basis of a settlement, so the box is disabled as
// soon as one exists that is not cancelled. Cancelling the settlement frees it at the next show.
void TF_OrdemCompraDetalhe::HabilitaDesconsideraDespesaAcessoria(double ordem) {
    DBChkDesconsideraDespesa->SetEnabled(!existe(
        {QStringLiteral("SELECT 1 FROM ORBEX_PEC.ACERTO"),
         QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND CANCELADO = 0")},
        QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem));
}

// A user without an employee row leaves the tab as it stood. With a row, anything but 1 in the
// permission column hides the lots.
void TF_OrdemCompraDetalhe::MostraAbaLotes() {
    db::Query permissao(db::Data_Base());
    permissao.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ PERMISSAO_ORDEM_COMPRA_GADO"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:username))"),
    };
    permissao.ParamByName(QStringLiteral("username")).SetAsString(UsuarioBanco());
    permissao.Open();
    // The query returns at most the row of the session's own user name, compared without case or
    // outer blanks.
    if (!permissao.IsEmpty())
        TabSheet12->SetTabVisible(permissao.FieldByName(QStringLiteral("PERMISSAO_ORDEM_COMPRA_GADO")).AsFloat() == 1);
}

void TF_OrdemCompraDetalhe::GerarRegistros(int valor) {
    db::Query bloco(db::Data_Base());
    // The last argument false makes the setting last for the whole session and not just the
    // current transaction. That is why FormClose has to set it back to 0. The call is a SELECT, so
    // it is opened and not executed.
    bloco.SQL = {QStringLiteral("SELECT set_config('orbex_pec.g_gerar_registros', :valor, false)")};
    bloco.ParamByName(QStringLiteral("valor")).SetAsString(QString::number(valor));
    bloco.Open();
}

// Brings the whole window in line with the current order. The sequence has dependencies: the
// company's parameters are read before the switches that use them, the entity kinds before the
// farmer check, the user's rights before the buttons, and the monitoring rows before the captions
// that read them. When adding a step, place it after the query it depends on.
void TF_OrdemCompraDetalhe::FormShow(ui::TObject*) {
    listaOrdem();  // the list must be there
    TF_OrdemCompra* lista = F_OrdemCompra;
    const bool modoFaturamento = lista->form == QLatin1String("F");

    // The editor starts clean; the modification it was shown with is remembered.
    quantidade_inicial = 0;
    vLiberandoFaturamento = false;
    // The click handler is run by hand so that the carrier edit and its search button match the
    // stored choice before the user touches anything.
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
    v_aliquota_funrural = 0;
    // FormClose compares this with the order's value then, and has the modification approved when
    // the two differ.
    v_id_modifica_oc = campoOrdem("ID_MODIFICA_OC").AsFloat();

    // The company of the order.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoOrdem("Empresa").Value());
    Q_Parametros.Open();
    // Storing the current code first means the next call finds the advisor unchanged. It therefore
    // sets the visibility of the commission column but rewrites no item. The parameters opened
    // just above are needed by its tests.
    vAssessorAnterior = campoOrdem("Código Assessor").AsInteger();
    RecalculaComissaoItens();

    // What the plant uses: validity dates, receiving orders, billing from the order.
    const bool validade = campoOrdem("UTILIZA_VALIDADE_OC").AsFloat() == 1;
    lblValidade->SetVisible(validade);
    DBEdtValidade->SetVisible(validade);
    pnlOrdemRecebimento->SetVisible(BuscaConfiguracao(QStringLiteral("UTILIZA_ORDEM_RECEBIMENTO")).toDouble() == 1);
    // False asks for the state without a message: an order already released for billing shows the
    // link locked, and opening the editor does not abort.
    AtualizaVinculoOrdemRecebimento(false);
    gera_faturamento_ordem_compra = BuscaConfiguracao(QStringLiteral("GERA_FATURAMENTO_ORDEM_COMPRA")).toInt();
    // Hidden until the farmer is known; further down the farmer's DESTACA_FUNRURAL decides whether
    // it appears.
    DBCheckBox4->SetVisible(false);

    // The purchase switches of the company and the rights of the session user.
    db::Query& compra = lista->Q_Parametro_Compra;
    compra.Close();
    compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoOrdem("Empresa").Value());
    compra.Open();
    // Two switches choose between two pages, so at most one is visible. Live weight on and by-lot
    // off shows TabPesoVivo; both on shows TabPesoVivoLote and loads its rows; live weight off
    // hides both, whatever the second switch says.
    const bool pesoVivo = Ligado(compra, "VISUALIZA_NEGOCIACAO_PESO_VIVO");
    const bool porLote = Ligado(compra, "NEGOCIACAO_PESO_VIVO_LOTE");
    TabPesoVivo->SetTabVisible(pesoVivo && !porLote);
    TabPesoVivoLote->SetTabVisible(pesoVivo && porLote);
    if (pesoVivo && porLote) AbreLoteAbateNegociacao();
    HabilitaNegociacaoMercadoFuturo(campoOrdem("NEGOCIACAO_MERCADO_FUTURO").AsFloat() == 1);
    Q_Funcionario.Close();
    Q_Funcionario.ParamByName(QStringLiteral("username")).SetAsString(UsuarioBanco());
    Q_Funcionario.Open();
    DBCheckBox1->SetVisible(Ligado(compra, "VISUALIZA_COMPRA_TRANSFERENCIA"));

    // The lots only to those who may see them, and only in the list's own mode.
    if (lista->form == QLatin1String("O")) MostraAbaLotes();

    // Entity kinds, items, and how the Funrural box reads.
    Q_Tipo_Entidade.Close();
    // TipoEntidade binds the same two codes when it has to open this query itself; the two places
    // must stay equal.
    Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).SetAsInteger(6);
    Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_POPRIETARIO")).SetAsInteger(5);
    Q_Tipo_Entidade.Open();
    AbreFormaPagamento();
    AtivaQuery();
    DBCheckBox4->SetCaption(Ligado(Q_Parametros, "UTILIZA_ALIQUOTA_DESCONTO") ? QStringLiteral("Funrural Livre")
                                                                              : QStringLiteral("Desconto Livre"));
    DBChkDesconsideraDespesa->SetVisible(!Q_Parametros.IsEmpty() &&
                                         Q_Parametros.FieldByName(QStringLiteral("IMPRIME_DESPESAS_ACESSORIAS_OC")).AsFloat() != 0);

    // Opened by the billing: no advances nor receipts, the negotiation locked.
    if (modoFaturamento) {
        // Going to the lots page now is what makes the later PageControl2Change call load the
        // lots, since that handler looks at the active page.
        TabSheet5->SetTabVisible(false);
        TabSheet9->SetTabVisible(false);
        PageControl2->SetActivePage(TabSheet12);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{SpeedButton6, SpeedButton13, SpeedButton15, SpeedButton16,
                                                                   DBCheckBox5, AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2,
                                                                   DBCheckBox2, cxDBRadioGroupNegociacao})
            c->SetEnabled(false);
        DBGrid14->SetReadOnly(true);
    } else {
        AtivaBotoes(listaOrdem());
    }

    // The order's lots.
    Q_LoteAbate.Close();
    Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(Ordem());
    Q_LoteAbate.Open();

    // The situation as the editor names it.
    static const std::pair<const char*, const char*> descricoes[] = {
        {"PE", "Pendente"}, {"FE", "Fechado"}, {"CA", "Cancelado"}, {"AC", "Calculado"}, {"AP", "Aprovado"}};
    const QString situacao = campoOrdem("Situação").AsString();
    // A code outside the table leaves the description as it is. The texts are UTF-8 literals,
    // hence the conversion.
    for (const auto& [codigo, descricao] : descricoes)
        if (situacao == QLatin1String(codigo)) campoOrdem("Descrição Situação").SetAsString(QString::fromUtf8(descricao));

    // Lot-price rows may be generated while the editor is open.
    GerarRegistros(1);

    // The button states once more when the plant bills from the order; otherwise an
    // edited order is locked by its slaughter scale and its settled lot.
    if (gera_faturamento_ordem_compra != 0) {
        AtivaBotoes(listaOrdem());
    } else if (listaOrdem().State() == db::DataSetState::Edit) {
        BloqueioEscalaAbate();
        BloqueioLoteAcertado();
    }

    // Whether the Funrural of the lots is typed.
    db::Query funrural(db::Data_Base());
    funrural.SQL = {QStringLiteral("SELECT /*PRG# 3356*/ NVL(DIGITA_FUNRURAL_ORDEM_COMPRA, 0) DIGITA_FUNRURAL_ORDEM_COMPRA"),
                    QStringLiteral("  FROM ORBEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    funrural.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoOrdem("Empresa").Value());
    funrural.Open();
    digita_funrural_ordem_compra =
        funrural.IsEmpty() ? 0 : static_cast<int>(funrural.FieldByName(QStringLiteral("DIGITA_FUNRURAL_ORDEM_COMPRA")).AsInteger());
    // Lets leaving a column of the payment grid run its checks. Q_Forma_PagamentoBeforePost may
    // lower the flag for one pass.
    forma_pagamento = true;
    BloqueioAprovacao();

    // The bonus programme.
    DBCheckBox5->SetVisible(Ligado(compra, "PROGRAMA_BONUS"));
    // The Funrural discount of the lots and the farmer's rate.
    ApresentaFunrural();

    // The register number and the buyer.
    lblCar->SetVisible(true);
    DBEdtCar->SetVisible(true);
    Panel5->SetVisible(Ligado(compra, "INFORMAR_COMPRADOR_OC"));
    // The buyer's edit takes the focus when it can, and otherwise the advisor's. Both may refuse,
    // for instance on a locked order, and then the focus stays where it is.
    if (DBEdit7->CanFocus())
        DBEdit7->SetFocus();
    else if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();

    // The farmer must be related to the plant as a farmer.
    const db::Field& pecuarista = campoOrdem("Código Pecuarista");
    // A new order has no farmer yet and skips the whole check. Otherwise the entity is looked up
    // by its code and its id is tested against the kind "Proprietario".
    if (!pecuarista.IsNull() && pecuarista.AsFloat() != 0) {
        AtivaEntidade(pecuarista.AsFloat());
        // An unknown code gives a null id, which matches no relation, so it ends in the same
        // message as an entity of the wrong kind.
        const QVariant idEntidade = Q_Entidade.IsEmpty() ? QVariant() : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        db::Query relacao(db::Data_Base());
        relacao.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE"),
                       QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE")};
        relacao.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
        relacao.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetValue(Q_Tipo_Entidade.FieldByName(QStringLiteral("Proprietario")).Value());
        relacao.Open();
        if (!relacao.IsEmpty()) {
            const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                             QStringLiteral("CODIGO_ENTIDADE"), {}, pecuarista.Value());
            // The name shown may be older than the entity register. It is rewritten when it
            // differs and left alone otherwise, which spares the row a write that changes nothing.
            if (campoOrdem("Pecuarista").Value() != nome) campoOrdem("Pecuarista").SetValue(nome);
        } else {
            ui::MessageDlg(QStringLiteral("O Código selecionado não é um pecuarista válido! "), ui::MsgDlgType::Information,
                           ui::mbOK);
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            campoOrdem("Pecuarista").SetValue(QVariant());
        }
        db::Query destaca(db::Data_Base());
        destaca.SQL = {QStringLiteral("SELECT DESTACA_FUNRURAL FROM ORBEX_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE")};
        destaca.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
        destaca.Open();
        // A farmer without a register row leaves the box hidden, as it was set at the start.
        if (!destaca.IsEmpty())
            DBCheckBox4->SetVisible(destaca.FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsFloat() == 1);
    }

    // Discount tables, changed only by those allowed to.
    tabTabelaDesconto->SetTabVisible(Ligado(compra, "CONTROLE_DESCONTO"));
    if (Ligado(compra, "CONTROLE_DESCONTO")) AbreTabelaDesconto();
    pageControlItens->SetActivePageIndex(0);
    // The button states set them already, unless the billing opened the order and no
    // button state ran.
    if (modoFaturamento && gera_faturamento_ordem_compra == 0) {
        btnIncluirTabelaDesconto->SetEnabled(Ligado(Q_Funcionario, "ALTERA_TAB_DESCONTO_GADO"));
        btnAlterarTabelaDesconto->SetEnabled(Ligado(Q_Funcionario, "ALTERA_TAB_DESCONTO_GADO"));
    }

    // Accessory expenses may be left out only before any settlement.
    HabilitaDesconsideraDespesaAcessoria(Ordem().toDouble());

    // The payee's bank accounts.
    tabContaBancaria->SetTabVisible(Ligado(compra, "CONTA_BANCARIA_FAVORECIDO"));
    AbreContasBancarias();
    HabilitaContasBancarias();

    // Opened by the billing: the lots tab loads as if the user had picked it.
    if (modoFaturamento) PageControl2Change(PageControl2);

    // The farm's route, monitoring and the API integration.
    Q_PropriedadeRural.Close();
    Q_PropriedadeRural.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(campoOrdem("ID_PROPRIEDADE_RURAL").Value());
    Q_PropriedadeRural.Open();
    AtualizaCartaoAssinatura();
    ConfiguraMonitoramento();
    tabApiIntegracao->SetTabVisible(Ligado(lista->Q_Empresa, "UTILIZA_INTEG_API_TALVENOR"));

    // The negotiation first, with the future-market group by its switch.
    PageControl2->SetActivePage(TabSheet2);
    gbNegociacaoMercadoFuturo->SetVisible(Ligado(compra, "ACEITE_NEGOCIACAO_FUTURA"));
    ConfiguraMonitoramento();
    // Reads the rows that the configuration step above has opened; with none loaded it leaves the
    // captions as they are.
    AtualizaBotoesMonitoramento();

    // The lot grids; "Rastreado" is shown, never typed; the slaughter kind stays
    // while no carcass has entered stock.
    cxGrid2->SetEnabled(true);
    cxGrid1->SetEnabled(true);
    DBChkRastreado->SetEnabled(false);
    // VerificaExisteAbate is asked again at each page change, so the panel also closes when a
    // carcass enters while the editor stays open.
    HabilitaControles(pnlTipoAbate, !lista->VerificaExisteAbate());

    // The general negotiation page on top.
    PageControl2->SetActivePage(TabSheet2);
    PageControl1->SetActivePageIndex(1);
    PageControl1->SetActivePageIndex(0);
    PageControl1->SetActivePage(TabGeral);
    TabGeral->Widget()->update();

    // The live-weight price page only for a live-weight order.
    TabSheetPesoVivo->SetTabVisible(campoOrdem("Peso Morto").AsFloat() == 0);
    PageControlPrecosLote->SetActivePage(TabSheetPesoMorto);

    // ICMS collection guides.
    TbS_GuiaRecolhimentoICMS->SetTabVisible(Ligado(compra, "INFORMAR_GUIA_RECOLHIMENTO"));
    if (Ligado(compra, "INFORMAR_GUIA_RECOLHIMENTO")) AbreGuiasRecolhimento();
}

// Loads a page's data when the user reaches it, so coming back to a page also refreshes it.
// FormShow and the billing path call it by hand for the same effect.
void TF_OrdemCompraDetalhe::PageControl2Change(ui::TObject*) {
    ui::TTabSheet* ativa = PageControl2->ActivePage();
    if (ativa == TabSheet2) {
        AtivaQuery();
    } else if (ativa == TabSheet9) {
        AbreRecebimentos();
    } else if (ativa == TabSheet5) {
        Ativa_Adiantamento();
    } else if (ativa == TabSheet12) {
        db::Query& ordem = listaOrdem();
        // The order's changes are saved before the lots are read, so that the lots are shown
        // against the stored order. Saving ends the edit, so it is begun again for the user to go
        // on. An order still being inserted is not saved here.
        if (ordem.State() == db::DataSetState::Edit) {
            Grava();
            ordem.Edit();
        }
        Q_LoteAbate.Close();
        Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(Ordem());
        Q_LoteAbate.Open();
        // Permission to change lot prices does not outlast a page change: both flags fall and the
        // price columns are locked again each time the lots page is entered.
        login_alteracao_LoteAbatePreco = false;
        permite_alterar_precos_lote = false;
        for (const char* campo : {"VALOR_UNITARIO", "PESO", "CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO", "QUANTIDADE"})
            cxGrid1->ColumnByField(QString::fromUtf8(campo))->SetEditable(false);
    }
    pnlTipoAbate->SetEnabled(true);
    pnlTipoAbate->SetEnabled(!F_OrdemCompra->VerificaExisteAbate());
}

// Finds the order's lots whose net weight differs from the formula and offers to correct them. The
// expression is the one in Q_Atualiza_Pesos; the two have to be changed together, or lots would be
// reported that the update does not touch and the question would return.
void TF_OrdemCompraDetalhe::VerificaPesos() {
    db::Query divergentes(db::Data_Base());
    divergentes.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ DISTINCT L.ID_LOTE_ABATE"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO L"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE A ON A.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = L.ID_TIPIFICACAO_GADO"),
        QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND ROUND((L.PESO - L.DESCONTO_PESO - L.PESO * (NVL(L.DESCONTO, 0) / 100))"),
        QStringLiteral("             * (L.PERCENTUAL_APROVEITAMENTO / 100), 3) <> L.PESO_LIQUIDO"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ABATE"),
    };
    divergentes.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    divergentes.Open();
    if (divergentes.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // Every divergent lot, so that the question does not come back at the next close.
    for (divergentes.First(); !divergentes.Eof(); divergentes.Next()) {
        Q_Atualiza_Pesos.ParamByName(QStringLiteral("ID_LOTE_ABATE"))
            .SetValue(divergentes.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
        Q_Atualiza_Pesos.ExecSQL();
    }
}

// Reopening reads the rows again, so the bookmark is taken before the close. The order may no
// longer be in the list, for example when the list's filter now leaves it out; then the bookmark
// is not valid and the cursor stays where the open put it.
void TF_OrdemCompraDetalhe::AtualizaLista() {
    db::Query& ordem = listaOrdem();
    const db::Bookmark marca = ordem.GetBookmark();
    ordem.Close();
    ordem.Open();
    if (!ordem.IsEmpty() && ordem.BookmarkValid(marca)) ordem.GotoBookmark(marca);
}

// Everything after the base call must wait for the user's answer, since the window may still stay
// open. After it come the weight question, the unfinished payment term, the approval and the
// list's refresh. The refresh is last because the steps before it read the order from the list's
// current row.
void TF_OrdemCompraDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    db::Query& ordem = listaOrdem();
    // The advisor edit runs its leave checks before the question.
    if (DBEdit1->Enabled() && emEdicaoOuInclusao(ordem) && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // Pending changes: save, discard or stay.
    TCF_OrdemCompraDetalhe::FormClose(Sender, Action);
    if (Action == ui::caNone) return;
    // From here on the editor really closes.
    GerarRegistros(0);
    VerificaPesos();
    // A payment-term line still being typed is written as its own post writes it; one
    // only entered, with nothing changed, is left as stored.
    if (Q_Forma_Pagamento.Active() && emEdicaoOuInclusao(Q_Forma_Pagamento) &&
        !Q_Forma_Pagamento.FieldByName(QStringLiteral("Código")).IsNull()) {
        if (Q_Forma_Pagamento.Modified())
            Q_Forma_Pagamento.Post();
        else
            Q_Forma_Pagamento.Cancel();
    }
    // A modification saved under a new id is approved by the database.
    if (campoOrdem("ID_MODIFICA_OC").AsFloat() > 0 && campoOrdem("ID_MODIFICA_OC").AsFloat() != v_id_modifica_oc) {
        db::StoredProc aprova(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__gera_aprov_modificacao_oc"));
        aprova.AddParam(QStringLiteral("p_id_ordem_compra_gado")).SetValue(Ordem());
        aprova.ExecProc();
        // The procedure's work is committed here when a transaction is open, so it does not hang
        // on whatever the list does next.
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
        // Remembering the id keeps a second close from asking for the same approval again.
        v_id_modifica_oc = campoOrdem("ID_MODIFICA_OC").AsFloat();
    }
    // The list shows the row as stored.
    AtualizaLista();
}

// Starts another order in the same window. The controls are first enabled as a whole, because the
// previous order may have locked them, and then AtivaBotoes narrows them by the new row's state.
// The header edits come after that, so they stay enabled whatever it decided.
void TF_OrdemCompraDetalhe::B_NovoClick(ui::TObject* Sender) {
    TCF_OrdemCompraDetalhe::B_NovoClick(Sender);
    MostraAbaLotes();
    PageControl2->SetActivePage(TabSheet2);
    HabilitaControles(this, true);
    AtivaBotoes(listaOrdem());
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit7, DBEdit1, DBEdit2, DBEDT_ResponsavelAbate, DBEdit3})
        c->SetEnabled(true);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // A new order can be started before FormShow has run, so queries that are still closed are
    // opened here and open ones are kept.
    if (!Q_Tipo_Entidade.Active()) Q_Tipo_Entidade.Open();
    if (!Q_Forma_Pagamento.Active()) AbreFormaPagamento();
    if (!Q_Parametros.Active()) Q_Parametros.Open();
    // Reloads by the new order's number, so the items of the order shown before disappear.
    AtivaQuery();
    DBGrid14->SetReadOnly(false);
}

void TF_OrdemCompraDetalhe::B_SairClick(ui::TObject* Sender) {
    // Moving the focus into the lot grid makes the control being left run its exit handler before
    // the base class starts to close.
    if (PageControl2->ActivePage() == TabSheet12 && cxGrid2->CanFocus()) cxGrid2->SetFocus();
    TCF_OrdemCompraDetalhe::B_SairClick(Sender);
}

void TF_OrdemCompraDetalhe::DBGrid15TitleClick(ui::TColumn* Column) { CliqueTitulo(Column); }

// Guards changes to an agreed value or term. It first refuses an order with a settlement that is
// not cancelled, then asks for a login, then checks that user's right. It returns true or raises
// an abort; there is no false result, so code after the call runs only when the change is allowed.
bool TF_OrdemCompraDetalhe::ValidaAlteracaoNegociacao() {
    if (existe({QStringLiteral("SELECT 1 FROM ORBEX_PEC.ACERTO"),
                QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND CANCELADO = 0")},
               QStringLiteral("ID_ORDEM_COMPRA_GADO"), Ordem())) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    F_LoginOrdemCompra = ui::Create<TF_LoginOrdemCompra>(this);
    // The global is cleared before the window is freed, so nothing can reach it while it goes.
    // Both the normal end and the exception path run this, which leaves no login window behind
    // after an abort.
    auto libera = [] {
        TF_LoginOrdemCompra* login = F_LoginOrdemCompra;
        F_LoginOrdemCompra = nullptr;
        if (login != nullptr) login->Free();
    };
    try {
        F_LoginOrdemCompra->ShowModal();
        // A cancelled login ends without a further message.
        if (!F_LoginOrdemCompra->conectou) db::Abort();
        // Asked after the login, for the user name the session then reports.
        if (!existe({QStringLiteral("SELECT 1 FROM ORBEX_RH.FUNCIONARIO"),
                     QStringLiteral(" WHERE ALTERAR_VALOR_NEGOCIADO = 1"),
                     QStringLiteral("   AND UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USERNAME))")},
                    QStringLiteral("USERNAME"), UsuarioBanco())) {
            ui::MessageDlg(QStringLiteral("Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as "
                                          "permissões no cadastro de funcionário."),
                           ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
    } catch (...) {
        libera();
        throw;
    }
    libera();
    return true;
}

// Reopens an order for modification: the database logs the current state and gives a modification
// id, which is read back into the row. An order with a receipt is refused at once, before the
// login is asked for.
void TF_OrdemCompraDetalhe::btnModificarClick(ui::TObject*) {
    if (existe({QStringLiteral("SELECT 1 FROM ORBEX_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")},
               QStringLiteral("ID_ORDEM_COMPRA_GADO"), Ordem())) {
        ui::MessageBox(QStringLiteral("Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento "
                                      "para modificar!"),
                       Caption(), ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    if (!ValidaAlteracaoNegociacao()) return;
    try {
        db::StoredProc gera(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__gera_log_modificao_oc"));
        gera.AddParam(QStringLiteral("p_id_ordem_compra_gado")).SetValue(Ordem());
        gera.ExecProc();
        // The procedure returns nothing, so the id it stored is looked up. FormClose later
        // compares this field with the one remembered at the show.
        campoOrdem("ID_MODIFICA_OC")
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.ORDEM_COMPRA_GADO"), QStringLiteral("ID_MODIFICA_OC"),
                                 QStringLiteral("ID_ORDEM_COMPRA_GADO"), {}, Ordem()));
        // An approved order drops back to closed, with the server's date at midnight and the
        // current user as the one who closed it, so it has to be approved anew. Other situations
        // keep theirs.
        if (campoOrdem("Situação").AsString() == QLatin1String("AP")) {
            campoOrdem("Situação").SetAsString(QStringLiteral("FE"));
            campoOrdem("Descrição Situação").SetAsString(QStringLiteral("Fechada"));
            campoOrdem("DATA_FECHAMENTO").SetAsDateTime(QDateTime(DataHoraServidor().date(), QTime(0, 0)));
            campoOrdem("USUARIO_FECHAMENTO").SetAsString(UsuarioBanco());
            F_OrdemCompra->InsereLog(Ordem().toDouble(), QStringLiteral("CA"));
            AtivaBotoes(listaOrdem());
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação."),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

// ---- Header lookups ---------------------------------------------------------------

namespace {

// Shared by the farmer, slaughter-responsible and receiving-farmer checks, so all three speak with
// the same words.
const QString kPecuaristaInativo =
    QStringLiteral("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

// Codes count as missing both when null and when 0, since a cleared numeric edit may leave either.
bool ehNuloOuZero(const db::Field& f) { return f.IsNull() || f.AsFloat() == 0; }

// An id as the search statements carry it: always a number, so nothing typed reaches
// the statement's text.
QString numeroSql(const QVariant& valor) { return QString::number(static_cast<qint64>(valor.toDouble())); }

}  // namespace

// Joins each edit to its exit check, each button to its search and F3 to the button beside the
// edit. A new edit with a code needs all three to behave like the others.
void TF_OrdemCompraDetalhe::LigaCabecalho() {
    // With soHabilitado set, F3 respects a disabled button. The currency and carrier edits use it;
    // for the others the key clicks the button without asking first.
    auto f3 = [](ui::TControl* edit, ui::TSpeedButton* botao, bool soHabilitado) {
        edit->OnKeyDown = [botao, soHabilitado](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key != ui::VK_F3 || (soHabilitado && !botao->Enabled())) return;
            botao->Click();
        };
    };
    DBEdit1->OnEnter = [this](ui::TObject* s) { DBEdit1Enter(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    // The integration id edit shares the farm edit's handlers and search, so both routes lead to
    // the same farm checks.
    edtIdOrdemCompraIntegracao->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    edtIdOrdemCompraIntegracao->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    DBEdit6->OnExit = [this](ui::TObject* s) { DBEdit6Exit(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    DBEdt_Procedencia->OnExit = [this](ui::TObject* s) { DBEdt_ProcedenciaExit(s); };
    DBEDT_ResponsavelAbate->OnExit = [this](ui::TObject* s) { DBEDT_ResponsavelAbateExit(s); };
    SpeedButton12->OnClick = [this](ui::TObject* s) { SpeedButton12Click(s); };
    SpeedButton9->OnClick = [this](ui::TObject* s) { SpeedButton9Click(s); };
    SpeedButton10->OnClick = [this](ui::TObject* s) { SpeedButton10Click(s); };
    b_moeda->OnClick = [this](ui::TObject* s) { b_moedaClick(s); };
    b_transportadora->OnClick = [this](ui::TObject* s) { b_transportadoraClick(s); };
    SpeedButton14->OnClick = [this](ui::TObject* s) { SpeedButton14Click(s); };
    b_destino_abate->OnClick = [this](ui::TObject* s) { b_destino_abateClick(s); };
    BTN_ResponsavelAbate->OnClick = [this](ui::TObject* s) { BTN_ResponsavelAbateClick(s); };
    f3(DBEdit1, SpeedButton12, false);
    f3(DBEdit2, SpeedButton9, false);
    f3(DBEdit3, SpeedButton10, false);
    f3(edtIdOrdemCompraIntegracao, SpeedButton10, false);
    f3(DBEdit4, b_moeda, true);
    f3(DBEdit6, b_transportadora, true);
    f3(DBEdit7, SpeedButton14, false);
    f3(DBEdt_Procedencia, b_destino_abate, false);
    cxDBRadioGroup1->OnClick = [this](ui::TObject* s) { cxDBRadioGroup1Click(s); };
    AdrockDBRadioGroup1->OnClick = [this](ui::TObject* s) { AdrockDBRadioGroup1Click(s); };
    bVisualizarCartaoAssinatura->OnClick = [this](ui::TObject*) { VisualizaCartaoAssinatura(); };

    DBEditOrdemRecebimento->OnExit = [this](ui::TObject* s) { DBEditOrdemRecebimentoExit(s); };
    bPesquisaOrdemRecebimento->OnClick = [this](ui::TObject* s) { bPesquisaOrdemRecebimentoClick(s); };
    b_vincularOrdemRecebimento->OnClick = [this](ui::TObject* s) { b_vincularOrdemRecebimentoClick(s); };
    edtPecuaristaReceb->OnExit = [this](ui::TObject* s) { edtPecuaristaRecebExit(s); };
    btnPecuaristaReceb->OnClick = [this](ui::TObject* s) { btnPecuaristaRecebClick(s); };
    edtPropriedadeReceb->OnExit = [this](ui::TObject* s) { edtPropriedadeRecebExit(s); };
    btnPropriedadeReceb->OnClick = [this](ui::TObject* s) { btnPropriedadeRecebClick(s); };
    f3(edtPecuaristaReceb, btnPecuaristaReceb, false);
    f3(edtPropriedadeReceb, btnPropriedadeReceb, false);
}

// Called before header fields are written. The test matters for a new order: it is already
// accepting values and must stay an insert.
void TF_OrdemCompraDetalhe::EditaOrdem() {
    db::Query& ordem = listaOrdem();
    if (!emEdicaoOuInclusao(ordem)) ordem.Edit();
}

// Gives the id of an entity kind by the column title in Q_Tipo_Entidade, "Assessor" or
// "Proprietario". It opens the query when needed, so that a search or exit handler does not depend
// on FormShow having run.
QVariant TF_OrdemCompraDetalhe::TipoEntidade(const char* tipo) {
    if (!Q_Tipo_Entidade.Active()) {
        Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).SetAsInteger(6);
        Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_POPRIETARIO")).SetAsInteger(5);
        Q_Tipo_Entidade.Open();
    }
    return Q_Tipo_Entidade.FieldByName(QString::fromUtf8(tipo)).Value();
}

// An entity may hold several kinds, one row each. This tells whether it holds the given one; an
// unknown entity, passed as id 0 by the callers, finds no relation unless such a row exists.
bool TF_OrdemCompraDetalhe::TemRelacionamento(const QVariant& id_entidade, const char* tipo) {
    db::Query relacao(db::Data_Base());
    relacao.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE"),
                   QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE")};
    relacao.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(id_entidade);
    relacao.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetValue(TipoEntidade(tipo));
    relacao.Open();
    return !relacao.IsEmpty();
}

// The common path of the header searches: focus the edit, let the user pick, write the code to the
// order and run the edit's exit handler. "resultado" is the column of the statement whose value is
// returned, and "texto" tells whether the field takes it as text or as a number. Nothing is
// written, and the order is not put into edit, when nothing is picked.
void TF_OrdemCompraDetalhe::PesquisaCodigo(ui::TControl* edit, const QString& sql, const char* campo, int resultado, bool texto,
                                           const std::function<void(ui::TObject*)>& saida) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, resultado, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    EditaOrdem();
    if (texto)
        campoOrdem(campo).SetAsString(codigo.toString());
    else
        campoOrdem(campo).SetAsFloat(codigo.toDouble());
    // Run by hand because setting the field is not the same as leaving the edit. The descriptions
    // and checks that follow a typed code therefore also follow a picked one.
    saida(nullptr);
}

// An entity can appear in several relation rows, so the statement asks for distinct ones. The kind
// is joined to the text as a plain number.
void TF_OrdemCompraDetalhe::SpeedButton12Click(ui::TObject*) {
    PesquisaCodigo(DBEdit1,
                   QStringLiteral(" Select /*PRG# 3362*/ distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ "
                                  " from orbex_ven.v_entidade e, ORBEX_VEN.RELACIONAMENTO_ENTIDADE r "
                                  " where e.id_entidade = r.id_entidade and r.id_tipo_entidade = ") +
                       numeroSql(TipoEntidade("Assessor")),
                   "Código Assessor", 1, false, [this](ui::TObject* s) { DBEdit1Exit(s); });
}

// Besides the relation, the entity must have a row in PECUARISTA, because the exit handler reads
// the farmer's tax data there.
void TF_OrdemCompraDetalhe::SpeedButton9Click(ui::TObject*) {
    PesquisaCodigo(DBEdit2,
                   QStringLiteral(" Select /*PRG# 3362*/ distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ "
                                  " from orbex_ven.v_entidade e, ORBEX_VEN.RELACIONAMENTO_ENTIDADE r, ORBEX_PEC.PECUARISTA p "
                                  " where e.id_entidade = r.id_entidade and p.id_entidade = e.id_entidade "
                                  "   and r.id_tipo_entidade = ") +
                       numeroSql(TipoEntidade("Proprietario")),
                   "Código Pecuarista", 1, false, [this](ui::TObject* s) { DBEdit2Exit(s); });
}

namespace {

// The farms of an owner whose latest block-history row is not a block.
QString sqlPropriedadesLivres(const QVariant& proprietario) {
    // A farm with no block history counts as free: the subselect is null and NVL turns it into
    // 'L'. If the newest row is 'B' the farm is left out, even when older rows had released it; if
    // the newest is a release, older blocks no longer matter.
    return QStringLiteral(" Select /*PRG# 3362*/ A.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", A.DESCRICAO \"Descrição\", "
                          " A.CEP \"Cep\", A.ENDERECO || ' ' || A.NUMERO \"Endereço\", A.TELEFONE \"Telefone\" "
                          " from ORBEX_PEC.PROPRIEDADE_RURAL A "
                          " where A.ID_ENTIDADE = ") +
           numeroSql(proprietario) +
           QStringLiteral("   and NVL((select H.TIPO from ORBEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H "
                          "             where H.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL "
                          "             order by H.DATA desc limit 1), 'L') <> 'B'");
}

}  // namespace

// Offers the farms of the farmer already on the order, so the farmer has to be filled in first;
// without one the owner's id is 0.
void TF_OrdemCompraDetalhe::SpeedButton10Click(ui::TObject*) {
    PesquisaCodigo(DBEdit3, sqlPropriedadesLivres(campoOrdem("ID_ENTIDADE_PROPRIETARIO").Value()), "ID_PROPRIEDADE_RURAL", 1,
                   false, [this](ui::TObject* s) { DBEdit3Exit(s); });
}

namespace {

// Limits the currencies to those named in the general configuration. The search and the lookup in
// DBEdit4Exit share the text, so a typed code is described under the same condition as a picked
// one.
const char* const kCondicaoMoeda =
    "CODIGO_INDICE IN (SELECT MOEDA_NACIONAL FROM ORBEX.CONFIG_ORBEX UNION SELECT MOEDA_ESTRANGEIRA1 FROM ORBEX.CONFIG_ORBEX"
    " UNION SELECT MOEDA_ESTRANGEIRA2 FROM ORBEX.CONFIG_ORBEX)";

}  // namespace

void TF_OrdemCompraDetalhe::b_moedaClick(ui::TObject*) {
    PesquisaCodigo(DBEdit4,
                   QStringLiteral(" Select CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\" from ORBEX_FIN.INDICE i where ") +
                       QString::fromUtf8(kCondicaoMoeda) + QStringLiteral(" order by CODIGO_INDICE"),
                   "Código Moeda", 1, false, [this](ui::TObject* s) { DBEdit4Exit(s); });
}

void TF_OrdemCompraDetalhe::b_transportadoraClick(ui::TObject*) {
    PesquisaCodigo(DBEdit6,
                   QStringLiteral(" Select SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\" "
                                  " from ORBEX_VEN.TRANSPORTADORA"),
                   "Código Transportadora", 1, false, [this](ui::TObject* s) { DBEdit6Exit(s); });
}

void TF_OrdemCompraDetalhe::SpeedButton14Click(ui::TObject*) {
    // The older dialog: the statement binds the typed word itself.
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT /*PRG #1754*/ F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\""),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO F"),
        QStringLiteral("  JOIN ORBEX_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral(" WHERE F.DATA_DEMISSAO IS NULL"),
        QStringLiteral("   AND UPPER(F.NOME) LIKE UPPER(:WordSearch)"),
        QStringLiteral(" ORDER BY F.NOME"),
    };
    // The name comes first in this statement and the employee's code second, so the result is
    // taken from column 2.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    EditaOrdem();
    campoOrdem("Código Funcionário").SetAsFloat(codigo.toDouble());
    // Checks the picked employee and fills in the name, as if the code had been typed and the edit
    // left.
    DBEdit7Exit(DBEdit7);
}

// The destination's code is a text, so the field is set as a string. The search offers active
// destinations of type 'P', and the exit handler applies the same two conditions to a typed code.
void TF_OrdemCompraDetalhe::b_destino_abateClick(ui::TObject*) {
    PesquisaCodigo(DBEdt_Procedencia,
                   QStringLiteral(" Select D.SIGLA \"Sigla\", D.DESCRICAO \"Descrição\" from ORBEX_PEC.DESTINO_ABATE D "
                                  " where D.TIPO_DESTINO = 'P' and NVL(D.ATIVO, 1) = 1"),
                   "SIGLA", 1, true, [this](ui::TObject* s) { DBEdt_ProcedenciaExit(s); });
}

// Any active entity may answer for the slaughter; no relation of a certain kind is asked for,
// unlike the advisor and the farmer.
void TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick(ui::TObject*) {
    PesquisaCodigo(DBEDT_ResponsavelAbate,
                   QStringLiteral(" Select distinct e.CODIGO_ENTIDADE \"Entidade\", e.NOME \"Nome\", e.CPF_CNPJ "
                                  " from ORBEX_VEN.ENTIDADE e where e.ATIVA = 1"),
                   "CODIGO_RESPONSAVEL_ABATE", 1, false, [this](ui::TObject* s) { DBEDT_ResponsavelAbateExit(s); });
}

// Remembers the code before the user changes it. RecalculaComissaoItens compares with this value
// and rewrites the items' rates only when the advisor is a different one.
void TF_OrdemCompraDetalhe::DBEdit1Enter(ui::TObject*) { vAssessorAnterior = campoOrdem("Código Assessor").AsInteger(); }

// Turns the advisor's code into id and name, checks that the entity is active and is an advisor,
// and then settles the commission. The fixed-commission flag is lowered first, so leaving early
// cannot keep the previous advisor's setting.
void TF_OrdemCompraDetalhe::DBEdit1Exit(ui::TObject*) {
    EditaOrdem();
    vComissaoFixa = false;
    db::Field& codigo = campoOrdem("Código Assessor");
    if (codigo.IsNull()) {
        campoOrdem("ID_ENTIDADE_ACESSOR").Clear();
    } else {
        AtivaEntidade(codigo.AsFloat());
        // An unknown code is stored as id 0, which the checks below then judge.
        campoOrdem("ID_ENTIDADE_ACESSOR").SetAsFloat(Q_Entidade.IsEmpty() ? 0 : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    }
    // With no advisor there is nothing to check, and the items' rates are left as they are.
    if (ehNuloOuZero(codigo)) {
        campoOrdem("Assessor Pecuário").SetAsString(QString());
        return;
    }
    const double idAssessor = campoOrdem("ID_ENTIDADE_ACESSOR").AsFloat();
    if (EntidadeAtiva(idAssessor) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de "
                                      "Entidades! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        // The abort keeps an inactive advisor from passing on to the commission step; the user has
        // to change the code.
        db::Abort();
    }
    if (TemRelacionamento(idAssessor, "Assessor")) {
        campoOrdem("Assessor Pecuário").SetValue(Q_Entidade.FieldByName(QStringLiteral("NOME")).Value());
    } else {
        ui::MessageDlg(QStringLiteral("O Código selecionado não é um assessor valido! "), ui::MsgDlgType::Information, ui::mbOK);
        // An entity that is not an advisor loses its code and name here, and the focus goes back
        // to the edit. The commission below is still looked up by the id read before.
        codigo.Clear();
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        campoOrdem("Assessor Pecuário").Clear();
    }
    db::Query metodo(db::Data_Base());
    metodo.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ T.METODO_CALCULO"),
        QStringLiteral("  FROM ORBEX_PEC.TIPO_COMISSAO T"),
        QStringLiteral("  JOIN ORBEX_PEC.ASSESSOR_PECUARIO A ON A.ID_TIPO_COMISSAO = T.ID_TIPO_COMISSAO"),
        QStringLiteral(" WHERE A.ID_ENTIDADE = :ID_ENTIDADE"),
    };
    metodo.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idAssessor);
    metodo.Open();
    // Method 'F' is a fixed commission, and only then are its label and edit shown. An advisor
    // with no commission type finds no row and counts as not fixed.
    vComissaoFixa = !metodo.IsEmpty() && metodo.FieldByName(QStringLiteral("METODO_CALCULO")).AsString() == QLatin1String("F");
    Label27->SetVisible(vComissaoFixa);
    DBE_Comissao->SetVisible(vComissaoFixa);
    RecalculaComissaoItens();
}

// Settles the farmer in one pass: ids, activity, relation, pension status, Funrural box,
// third-party stock and the default slaughter responsible. The ids are written first because the
// later steps, and methods such as validarOCTerceiro, work from the order's row.
void TF_OrdemCompraDetalhe::DBEdit2Exit(ui::TObject*) {
    EditaOrdem();
    db::Query& ordem = listaOrdem();
    db::Field& codigo = campoOrdem("Código Pecuarista");
    if (!codigo.IsNull()) {
        AtivaEntidade(codigo.AsFloat());
        const double id = Q_Entidade.IsEmpty() ? 0 : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
        // Both fields receive the entity's id. The signature card is looked up by ID_PECUARISTA,
        // so it is refreshed only after that field is set.
        campoOrdem("ID_ENTIDADE_PROPRIETARIO").SetAsFloat(id);
        campoOrdem("ID_PECUARISTA").SetAsFloat(id);
        AtualizaCartaoAssinatura();
    }
    if (!ehNuloOuZero(codigo)) {
        const double id = campoOrdem("ID_ENTIDADE_PROPRIETARIO").AsFloat();
        if (EntidadeAtiva(id) == 0) {
            ui::MessageDlg(kPecuaristaInativo, ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
        if (TemRelacionamento(id, "Proprietario")) {
            campoOrdem("Pecuarista").SetValue(Q_Entidade.FieldByName(QStringLiteral("NOME")).Value());
        } else {
            ui::MessageDlg(QStringLiteral("O Código selecionado não é um pecuarista válido! "), ui::MsgDlgType::Information,
                           ui::mbOK);
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            campoOrdem("Pecuarista").Clear();
        }
        db::Query pecuarista(db::Data_Base());
        pecuarista.SQL = {
            QStringLiteral("SELECT /*PRG# 3362*/ PREVIDENCIA_CONTRIBUICAO, DESTACA_FUNRURAL, TIPO_PESSOA"),
            QStringLiteral("  FROM ORBEX_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE"),
        };
        pecuarista.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id);
        pecuarista.Open();
        if (!pecuarista.IsEmpty()) {
            const QString previdencia = pecuarista.FieldByName(QStringLiteral("PREVIDENCIA_CONTRIBUICAO")).AsString();
            // Two codes have a name of their own, 'I' and 'S'; a null or other code reads "Não
            // Informado".
            campoOrdem("PREVIDENCIA")
                .SetAsString(previdencia == QLatin1String("I")   ? QStringLiteral("Contribuinte Individual")
                             : previdencia == QLatin1String("S") ? QStringLiteral("Segurado Especial")
                                                                 : QStringLiteral("Não Informado"));
            // A farmer whose Funrural is not itemised has the box hidden and the order's flag set
            // to 0, so a value from the farmer chosen before does not survive unseen.
            if (pecuarista.FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsFloat() != 1) {
                DBCheckBox4->SetVisible(false);
                campoOrdem("Funrural").SetAsInteger(0);
            } else {
                DBCheckBox4->SetVisible(true);
                const bool novo = ordem.State() == db::DataSetState::Insert;
                const QVariant antes = novo ? QVariant() : codigo.OldValue();
                // The default is set for a new order or when the farmer differs from the stored
                // one: 0 for a natural person ('F'), 1 otherwise. Leaving the edit on a stored
                // order without changing the farmer therefore keeps what the user ticked.
                if (novo || antes.isNull() || antes.toDouble() != codigo.AsFloat())
                    campoOrdem("Funrural").SetAsInteger(
                        pecuarista.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != QLatin1String("F") ? 1 : 0);
            }
        }
        // Without the required stock location the order cannot go on for this farmer, so the
        // message names the code and name, the focus returns and the abort stops the handler.
        if (!F_OrdemCompra->validarOCTerceiro()) {
            ui::MessageDlg(QStringLiteral("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista ") +
                               codigo.AsString() + QStringLiteral(" - ") + campoOrdem("Pecuarista").AsString(),
                           ui::MsgDlgType::Warning, ui::mbOK);
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            db::Abort();
        }
    } else {
        campoOrdem("Pecuarista").SetAsString(QString());
    }
    // Reached with or without a farmer, because the default responsible depends on the slaughter
    // kind as well as on the farmer.
    AtualizaResponsavelAbate(campoOrdem("TIPO_ABATE").AsString());
}

// The text on entry is compared on leaving with the text of the last accepted farm, to tell
// whether the items' reference prices need to be read again.
void TF_OrdemCompraDetalhe::DBEdit3Enter(ui::TObject*) { vPropriedadeEntrada = DBEdit3->Text(); }

// Checks the farm, brings over its place and computes its distances. A farm of another owner or a
// blocked one sends the focus back and returns without an abort, so the steps below, including
// prices and distances, are skipped.
void TF_OrdemCompraDetalhe::DBEdit3Exit(ui::TObject*) {
    EditaOrdem();
    db::Query& ordem = listaOrdem();
    const db::Field& propriedade = campoOrdem("ID_PROPRIEDADE_RURAL");
    if (ehNuloOuZero(propriedade)) {
        // Clearing the code also clears what was derived from it, so no place or distance of the
        // previous farm remains.
        for (const char* campo : {"Propriedade Rural", "Cidade", "Distância Asfalto", "Distância Terra", "UF", "Distância Total"})
            campoOrdem(campo).Clear();
    } else {
        if (!F_OrdemCompra->ValidaPropriedade(propriedade.AsFloat(), campoOrdem("ID_ENTIDADE_PROPRIETARIO").AsFloat())) {
            if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
            return;
        }
        // The optional holds a reason only when the farm is blocked; an empty optional lets it
        // pass.
        if (const std::optional<QString> motivo = F_OrdemCompra->MotivoBloqueioPropriedade(propriedade.Value())) {
            ui::MessageBox(QStringLiteral("Atenção! Propriedade Rural Bloqueada!\rMotivo: ") + *motivo, QStringLiteral("Atenção"),
                           ui::MB_OK | ui::MB_ICONWARNING);
            if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
            return;
        }
        campoOrdem("Propriedade Rural")
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.PROPRIEDADE_RURAL"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID_PROPRIEDADE_RURAL"), {}, propriedade.Value()));
        // Taken only after both checks passed, so a refused farm does not count as a change.
        vPropriedadeSaida = DBEdit3->Text();
        db::Query local(db::Data_Base());
        local.SQL = {
            QStringLiteral("SELECT /*PRG# 3362*/ C.DESCRICAO \"Cidade\", P.NUMERO_CAR, P.LATITUDE, P.LONGITUDE, C.UF"),
            QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL P"),
            QStringLiteral("  JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = P.CEP"),
            QStringLiteral("  JOIN ORBEX_FIN.CIDADE C ON C.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
            QStringLiteral(" WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
        };
        local.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade.Value());
        local.Open();
        // The joins need the farm's postal code and its city. When either is missing there is no
        // row, and the place fields and the route query are left alone.
        if (!local.IsEmpty()) {
            for (const char* campo : {"Cidade", "NUMERO_CAR", "LATITUDE", "LONGITUDE", "UF"})
                campoOrdem(campo).SetValue(local.FieldByName(QString::fromUtf8(campo)).Value());
            Q_PropriedadeRural.Close();
            Q_PropriedadeRural.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade.Value());
            Q_PropriedadeRural.Open();
        }
    }
    // The items' reference prices follow a farm that really changed.
    if (vPropriedadeEntrada != vPropriedadeSaida) AtualizaPautaItens();
    if (emEdicaoOuInclusao(ordem)) {
        const QVariant empresa = F_OrdemCompra->Q_Empresa.Active() && !F_OrdemCompra->Q_Empresa.IsEmpty()
                                     ? F_OrdemCompra->Q_Empresa.FieldByName(QStringLiteral("Codigo_Empresa")).Value()
                                     : campoOrdem("Empresa").Value();
        // The distance is computed by the database for one kind of road, "T" for dirt and "A" for
        // asphalt. The company comes from the list's company query when that has a row, and
        // otherwise from the order.
        auto distancia = [&](const char* tipo) {
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("SELECT orbex_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural("
                                    ":ID_PROPRIEDADE_RURAL, :CODIGO_EMPRESA, :TIPO) DISTANCIA")};
            q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade.Value());
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
            q.ParamByName(QStringLiteral("TIPO")).SetAsString(QString::fromUtf8(tipo));
            q.Open();
            return q.FieldByName(QStringLiteral("DISTANCIA")).AsFloat();
        };
        const double terra = distancia("T"), asfalto = distancia("A");
        campoOrdem("Distância Asfalto").SetAsFloat(asfalto);
        campoOrdem("Distância Terra").SetAsFloat(terra);
        // With 12 of asphalt and 30.5 of dirt road the total stored is 42.5. The three fields are
        // written together so they agree.
        campoOrdem("Distância Total").SetAsFloat(asfalto + terra);
    }
}

// Reads the reference price again for each item, by the order's state and the item's species, and
// stores it with a direct update. An item without a price for that state gets 0. The query's
// "Código" column is the species id, not the item's key, which is why both are bound separately.
void TF_OrdemCompraDetalhe::AtualizaPautaItens() {
    if (!Q_Item_Ordem_Compra_Gado.Active()) AtivaQuery();
    const QVariant uf = campoOrdem("UF").Value();
    for (Q_Item_Ordem_Compra_Gado.First(); !Q_Item_Ordem_Compra_Gado.Eof(); Q_Item_Ordem_Compra_Gado.Next()) {
        Q_AtualizaPauta.Close();
        Q_AtualizaPauta.ParamByName(QStringLiteral("UF")).SetValue(uf);
        Q_AtualizaPauta.ParamByName(QStringLiteral("ID_ESPECIE_GADO"))
            .SetValue(Q_Item_Ordem_Compra_Gado.FieldByName(QStringLiteral("Código")).Value());
        Q_AtualizaPauta.Open();
        db::Query atualiza(db::Data_Base());
        atualiza.SQL = {
            QStringLiteral("update /*PRG# 3362*/ ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO"),
            QStringLiteral("   set VALOR_PAUTA = :VALOR_PAUTA"),
            QStringLiteral(" where ID_ITEM_ORDEM_COMPRA_GADO = :ID_ITEM_ORDEM_COMPRA_GADO"),
        };
        atualiza.ParamByName(QStringLiteral("VALOR_PAUTA"))
            .SetAsFloat(Q_AtualizaPauta.IsEmpty() ? 0 : Q_AtualizaPauta.FieldByName(QStringLiteral("VALOR")).AsFloat());
        atualiza.ParamByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"))
            .SetValue(Q_Item_Ordem_Compra_Gado.FieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).Value());
        atualiza.ExecSQL();
    }
    // The updates went past the item query's cache, so it is read again to show the new prices.
    AtivaQuery();
}

// Outside an edit the description is already the stored one, and writing it would need the order
// to be in edit. The carrier's handler below follows the same rule.
void TF_OrdemCompraDetalhe::DBEdit4Exit(ui::TObject*) {
    if (!emEdicaoOuInclusao(listaOrdem())) return;
    campoOrdem("Descrição Moeda")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"),
                             QString::fromUtf8(kCondicaoMoeda), campoOrdem("Código Moeda").Value()));
}

void TF_OrdemCompraDetalhe::DBEdit6Exit(ui::TObject*) {
    if (!emEdicaoOuInclusao(listaOrdem())) return;
    campoOrdem("Razão Social Transportadora")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {}, campoOrdem("Código Transportadora").Value()));
}

// Accepts a code that exists among the employees and shows the name. An unknown code is cleared
// with a message, while a known but inactive one aborts with the code left in the edit.
void TF_OrdemCompraDetalhe::DBEdit7Exit(ui::TObject*) {
    if (!emEdicaoOuInclusao(listaOrdem())) return;
    db::Field& codigo = campoOrdem("Código Funcionário");
    if (ehNuloOuZero(codigo)) {
        // No code is a valid state: the name is emptied and no message appears.
        campoOrdem("Comprador Ordem Compra").SetAsString(QString());
        return;
    }
    db::Query comprador(db::Data_Base());
    comprador.SQL = {QStringLiteral("SELECT /*PRG #1754*/ NOME, ID_ENTIDADE FROM ORBEX_RH.FUNCIONARIO"),
                     QStringLiteral(" WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO")};
    comprador.ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigo.Value());
    comprador.Open();
    if (comprador.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("O Código selecionado não é um Funcionário Comprador válido! "), ui::MsgDlgType::Information,
                       ui::mbOK);
        codigo.Clear();
        if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
        campoOrdem("Comprador Ordem Compra").Clear();
        return;
    }
    // Written before the activity check, so the user sees which employee the message speaks of.
    campoOrdem("Comprador Ordem Compra").SetValue(comprador.FieldByName(QStringLiteral("NOME")).Value());
    if (EntidadeAtiva(comprador.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

// Looks the typed destination up and copies its attributes to the order. Whatever the outcome, the
// signature card panel is refreshed last, because it depends on EXIGE_CONFERENCIA_ASSINATURA,
// which this method may just have changed.
void TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit(ui::TObject*) {
    if (!emEdicaoOuInclusao(listaOrdem())) {
        AtualizaCartaoAssinatura();
        return;
    }
    // Taken from the edit and not from the field, so the check sees what is on the screen.
    const QString sigla = DBEdt_Procedencia->Text();
    if (!sigla.isEmpty()) {
        db::Query destino(db::Data_Base());
        destino.SQL = {
            QStringLiteral("SELECT /*PRG# 3362*/ SIGLA, RASTREADO, DESCRICAO, ID_DESTINO_ABATE, EXIGE_CONFERENCIA_ASSINATURA"),
            QStringLiteral("  FROM ORBEX_PEC.DESTINO_ABATE"),
            QStringLiteral(" WHERE SIGLA = :SIGLA AND TIPO_DESTINO = 'P' AND NVL(ATIVO, 1) = 1"),
        };
        destino.ParamByName(QStringLiteral("SIGLA")).SetAsString(sigla);
        destino.Open();
        if (!destino.IsEmpty()) {
            campoOrdem("SIGLA").SetAsString(sigla);
            // These values are copies: a later change to the destination does not reach this order
            // until the code is entered again.
            campoOrdem("RASTREADO").SetValue(destino.FieldByName(QStringLiteral("RASTREADO")).Value());
            campoOrdem("DESCRICAO_DESTINO_ABATE").SetValue(destino.FieldByName(QStringLiteral("DESCRICAO")).Value());
            campoOrdem("ID_DESTINO_ABATE").SetValue(destino.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).Value());
            campoOrdem("EXIGE_CONFERENCIA_ASSINATURA")
                .SetValue(destino.FieldByName(QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA")).Value());
        } else {
            campoOrdem("DESCRICAO_DESTINO_ABATE").Clear();
            ui::MessageDlg(QStringLiteral("Sigla não cadastrada ou inativa!!"), ui::MsgDlgType::Warning, ui::mbOK);
            if (DBEdt_Procedencia->CanFocus()) DBEdt_Procedencia->SetFocus();
            campoOrdem("SIGLA").Clear();
            // The edit is emptied along with the field, since the lookup reads the edit's text.
            DBEdt_Procedencia->SetText(QString());
            campoOrdem("EXIGE_CONFERENCIA_ASSINATURA").SetAsInteger(0);
        }
    } else {
        for (const char* campo : {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO_DESTINO_ABATE", "EXIGE_CONFERENCIA_ASSINATURA"})
            campoOrdem(campo).Clear();
    }
    AtualizaCartaoAssinatura();
}

// Fills in who answers for the slaughter of a third party's cattle. An empty edit clears id and
// name and is accepted; a code that finds no entity is cleared with a message and aborts.
void TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit(ui::TObject*) {
    EditaOrdem();
    if (DBEDT_ResponsavelAbate->Text().trimmed().isEmpty()) {
        campoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE").Clear();
        campoOrdem("RESPONSAVEL_ABATE").Clear();
        return;
    }
    const db::Field& codigo = campoOrdem("CODIGO_RESPONSAVEL_ABATE");
    if (!codigo.IsNull()) {
        AtivaEntidade(codigo.AsFloat());
        // An entity not found is stored as 0, and the test below turns that into the message. This
        // way a missing id and an unknown code take the same road.
        campoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE")
            .SetAsFloat(Q_Entidade.IsEmpty() ? 0 : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    }
    if (campoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE").AsFloat() == 0) {
        campoOrdem("RESPONSAVEL_ABATE").Clear();
        campoOrdem("CODIGO_RESPONSAVEL_ABATE").Clear();
        ui::MessageDlg(QStringLiteral("Responsável não encontrado, ou não cadastrado"), ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEDT_ResponsavelAbate->CanFocus()) DBEDT_ResponsavelAbate->SetFocus();
        db::Abort();
    }
    // The activity tested here is that of the order's farmer, taken from ID_ENTIDADE_PROPRIETARIO,
    // and the message speaks of the farmer too.
    if (EntidadeAtiva(campoOrdem("ID_ENTIDADE_PROPRIETARIO").AsFloat()) == 0) {
        ui::MessageDlg(kPecuaristaInativo, ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    campoOrdem("RESPONSAVEL_ABATE")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ENTIDADE"), {},
                             codigo.Value()));
}

// The second choice stores "T" and the others "P". Only a new order has the responsible adjusted
// at once; on a stored one just the panel appears or disappears, so a saved responsible is not
// lost by trying the other choice.
void TF_OrdemCompraDetalhe::cxDBRadioGroup1Click(ui::TObject*) {
    db::Query& ordem = listaOrdem();
    if (!emEdicaoOuInclusao(ordem)) return;
    campoOrdem("TIPO_ABATE").SetAsString(cxDBRadioGroup1->ItemIndex() == 1 ? QStringLiteral("T") : QStringLiteral("P"));
    if (ordem.State() == db::DataSetState::Insert) AtualizaResponsavelAbate(campoOrdem("TIPO_ABATE").AsString());
    PNL_ResponsavelAbate->SetVisible(campoOrdem("TIPO_ABATE").AsString() == QLatin1String("T"));
    // The need for a third-party stock location can change with the slaughter kind, so it is asked
    // again here as it is when the farmer changes.
    if (!F_OrdemCompra->validarOCTerceiro()) {
        ui::MessageDlg(QStringLiteral("É Necessário Cadastrar um Almoxarifado do Tipo \"Estoque de Terceiro\" para o Pecuarista ") +
                           campoOrdem("Código Pecuarista").AsString() + QStringLiteral(" - ") + campoOrdem("Pecuarista").AsString(),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
}

// The first choice, or none, lets a carrier be typed. The others make the edit read-only, grey it
// and disable the search, and while the order is being edited they also clear the carrier, so that
// no hidden code is saved.
void TF_OrdemCompraDetalhe::AdrockDBRadioGroup1Click(ui::TObject*) {
    const bool produtor = AdrockDBRadioGroup1->ItemIndex() > 0;
    DBEdit6->SetReadOnly(produtor);
    DBEdit6->SetColor(produtor ? ui::clBtnFace : ui::clWindow);
    b_transportadora->SetEnabled(!produtor);
    if (produtor && emEdicaoOuInclusao(listaOrdem())) {
        campoOrdem("Código Transportadora").Clear();
        campoOrdem("Razão Social Transportadora").Clear();
    }
}

// For "T" the panel appears and, if nobody is named yet, the farmer becomes the responsible. For
// any other kind the panel is hidden and the three fields are cleared, provided the order accepts
// changes.
void TF_OrdemCompraDetalhe::AtualizaResponsavelAbate(const QString& tipo_abate) {
    if (tipo_abate != QLatin1String("T")) {
        PNL_ResponsavelAbate->SetVisible(false);
        if (emEdicaoOuInclusao(listaOrdem()))
            for (const char* campo : {"ID_ENTIDADE_RESPONSAVEL_ABATE", "CODIGO_RESPONSAVEL_ABATE", "RESPONSAVEL_ABATE"})
                campoOrdem(campo).Clear();
        return;
    }
    PNL_ResponsavelAbate->SetVisible(true);
    // A disabled edit means the responsible may not be changed, so no default is proposed either.
    if (!DBEDT_ResponsavelAbate->Enabled()) return;
    EditaOrdem();
    // Both conditions protect data: a responsible already chosen is kept, and without a farmer
    // there is nobody to propose.
    if (campoOrdem("CODIGO_RESPONSAVEL_ABATE").IsNull() && !campoOrdem("Código Pecuarista").IsNull()) {
        campoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE").SetValue(campoOrdem("ID_PECUARISTA").Value());
        campoOrdem("CODIGO_RESPONSAVEL_ABATE").SetValue(campoOrdem("Código Pecuarista").Value());
        campoOrdem("RESPONSAVEL_ABATE")
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("ID_ENTIDADE"), {},
                                 campoOrdem("ID_PECUARISTA").Value()));
    }
}

// The button starts hidden and comes back in the single case of a valid card. The panel itself
// appears when the order's destination asks for the signature check.
void TF_OrdemCompraDetalhe::AtualizaCartaoAssinatura() {
    bVisualizarCartaoAssinatura->SetVisible(false);
    const bool exige = campoOrdem("EXIGE_CONFERENCIA_ASSINATURA").AsFloat() == 1;
    pnlCartaoAssinatura->SetVisible(exige);
    if (campoOrdem("ID_PECUARISTA").IsNull() || !exige) return;
    Q_PecuaristaCartaoAssinatura.Close();
    Q_PecuaristaCartaoAssinatura.ParamByName(QStringLiteral("ID_PECUARISTA")).SetValue(campoOrdem("ID_PECUARISTA").Value());
    Q_PecuaristaCartaoAssinatura.Open();
    const ui::TColor vermelho = ui::clRed;
    if (Q_PecuaristaCartaoAssinatura.IsEmpty()) {
        pnlCartaoAssinatura->SetColor(vermelho);
        lblCartaoAssinatura->SetCaption(QStringLiteral("Cartão de Assinatura não Anexado no Cadastro de Pecuarista"));
    } else if (!Q_PecuaristaCartaoAssinatura.FieldByName(QStringLiteral("DATA_VIGENCIA")).IsNull()) {
        pnlCartaoAssinatura->SetColor(vermelho);
        lblCartaoAssinatura->SetCaption(QStringLiteral("Cartão de Assinatura Expirado em ") +
                                        Q_PecuaristaCartaoAssinatura.FieldByName(QStringLiteral("DATA_VIGENCIA")).DisplayText());
    } else {
        pnlCartaoAssinatura->SetColor(ui::RGBToColor(0, 185, 0));
        lblCartaoAssinatura->SetCaption(QStringLiteral("Cartão de Assinatura Anexado"));
        bVisualizarCartaoAssinatura->SetVisible(true);
    }
}

// Kept as an assignable function that tells whether the file could be handed to a viewer.
// VisualizaCartaoAssinatura turns a false result into its error message.
std::function<bool(const QString&)> TF_OrdemCompraDetalhe::AbreDocumento = [](const QString& arquivo) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
};

QString TF_OrdemCompraDetalhe::PastaCartaoAssinatura() {
    // One private folder per session, removed when the module ends.
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/orbex-cartao-XXXXXX"));
    return pasta.isValid() ? pasta.path() : QString();
}

// Writes the stored card to a temporary file and opens it. The name comes from
// Q_PecuaristaCartaoAssinatura, so AtualizaCartaoAssinatura has to have opened that query for the
// current farmer.
void TF_OrdemCompraDetalhe::VisualizaCartaoAssinatura() {
    const QString nome = Q_PecuaristaCartaoAssinatura.Active() && !Q_PecuaristaCartaoAssinatura.IsEmpty()
                             ? Q_PecuaristaCartaoAssinatura.FieldByName(QStringLiteral("CARTAO_ASSINATURA_NOME")).AsString()
                             : QString();
    if (nome.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Cartão de Assinatura não Anexado! Verifique."), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    // The stored name decides nothing but the file's base name: no folder, no "..",
    // and only a document type, so that the viewer never runs a program.
    const QString base = QFileInfo(QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    static const QStringList documentos = {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"),
                                           QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff")};
    const QString tipo = QFileInfo(base).suffix().toLower();
    try {
        if (base.isEmpty() || base == QLatin1String("..") || base == QLatin1String(".") || !documentos.contains(tipo))
            throw std::runtime_error(
                QStringLiteral(" O arquivo \"%1\" não é um documento que possa ser aberto (pdf, png, jpg ou tif).").arg(nome).toStdString());
        const QString pasta = PastaCartaoAssinatura();
        if (pasta.isEmpty() || !QDir().mkpath(pasta))
            throw std::runtime_error(" Não foi possível criar a pasta temporária.");
        const QString arquivo = QDir(pasta).filePath(base);
        // Truncating replaces an earlier copy of the same name, so a shorter file leaves no tail
        // of the old one. The close comes before the viewer starts, so the content is on disk by
        // then.
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error((QStringLiteral(" ") + saida.errorString()).toStdString());
        saida.write(Q_PecuaristaCartaoAssinatura.FieldByName(QStringLiteral("CARTAO_ASSINATURA_ARQUIVO")).AsBytes());
        saida.close();
        if (!AbreDocumento(arquivo)) throw std::runtime_error(" Nenhum visualizador abriu o arquivo.");
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("Erro ao Carregar o Cartão de Assinatura!") + e.what());
    }
}

// ---- Receiving-order link ---------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEditOrdemRecebimentoExit(ui::TObject*) {
    // Shows where the receiving order's cattle come from. An empty code clears the text; a
    // receiving order without an origin of its own leaves the text as it was.
    db::Query& ordem = listaOrdem();
    if (!emEdicaoOuInclusao(ordem)) return;
    const db::Field& recebimento = campoOrdem("ID_ORDEM_RECEBIMENTO");
    if (ehNuloOuZero(recebimento)) campoOrdem("PROCEDENCIA_ORDEM_RECEBIMENTO").Clear();
    const QVariant procedencia = BuscaCampo(QStringLiteral("ORBEX_PEC.ORDEM_COMPRA_GADO"), QStringLiteral("PROCEDENCIA"),
                                            QStringLiteral("ID_ORDEM_COMPRA_GADO"), {}, recebimento.Value());
    if (!procedencia.isNull()) campoOrdem("PROCEDENCIA_ORDEM_RECEBIMENTO").SetValue(procedencia);
}

// Lists receiving orders that no purchase order points to yet, so one cannot be linked twice from
// here. The origin shown is the farmer's name for type 'C' and the free text otherwise.
void TF_OrdemCompraDetalhe::bPesquisaOrdemRecebimentoClick(ui::TObject*) {
    PesquisaCodigo(DBEditOrdemRecebimento,
                   QStringLiteral(" Select /*PRG# 3362*/ o.id_ordem_compra_gado \"Código\", "
                                  " decode(o.tipo_procedencia, 'C', e.nome, o.procedencia) \"Procedência\" "
                                  " from orbex_pec.ordem_compra_gado o "
                                  " left join orbex_ven.entidade e on e.id_entidade = o.id_entidade_proprietario "
                                  " where o.tipo_registro = 'R' "
                                  "   and not exists (select 1 from orbex_pec.ordem_compra_gado v "
                                  "                    where v.id_ordem_recebimento = o.id_ordem_compra_gado)"),
                   "ID_ORDEM_RECEBIMENTO", 1, false, [this](ui::TObject* s) { DBEditOrdemRecebimentoExit(s); });
}

// Sets the link button to what the database holds and locks the controls once a lot of the order
// has been released for billing. With "avisar" the lock also gives a message and aborts, which is
// how the button's click is stopped; FormShow passes false.
void TF_OrdemCompraDetalhe::AtualizaVinculoOrdemRecebimento(bool avisar) {
    if (!pnlOrdemRecebimento->Visible()) return;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_vincularOrdemRecebimento, DBEditOrdemRecebimento,
                                                               bPesquisaOrdemRecebimento})
        c->SetEnabled(true);
    const QVariant vinculo = BuscaCampo(QStringLiteral("ORBEX_PEC.ORDEM_COMPRA_GADO"), QStringLiteral("ID_ORDEM_RECEBIMENTO"),
                                        QStringLiteral("ID_ORDEM_COMPRA_GADO"), {}, Ordem());
    // The caption is more than a text: VinculaOrdemRecebimento reads it to decide whether to link
    // or to undo. Changing the wording means changing both places.
    b_vincularOrdemRecebimento->SetCaption(vinculo.isNull() ? QStringLiteral("Vincular Recebimento")
                                                            : QStringLiteral("Desfazer Vínculo"));
    if (!existe({QStringLiteral("SELECT 1 FROM ORBEX_PEC.LOTE_ABATE"),
                 QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND DATA_LIBERACAO_FAT IS NOT NULL")},
                QStringLiteral("ID_ORDEM_COMPRA_GADO"), Ordem()))
        return;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_vincularOrdemRecebimento, DBEditOrdemRecebimento,
                                                               bPesquisaOrdemRecebimento})
        c->SetEnabled(false);
    if (avisar) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! Ordem de Compra Liberada para Faturamento!"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        db::Abort();
    }
}

// The first call does two jobs: it aborts for a billed order, and it renews the caption from the
// stored link, so the action taken next fits the database and not an old screen.
void TF_OrdemCompraDetalhe::b_vincularOrdemRecebimentoClick(ui::TObject*) {
    AtualizaVinculoOrdemRecebimento(true);
    VinculaOrdemRecebimento(Ordem(), campoOrdem("ID_ORDEM_RECEBIMENTO").Value());
    // Receipts may have moved with the link, so the list is read again if it was loaded.
    if (Q_Recebimento.Active()) {
        Q_Recebimento.Close();
        Q_Recebimento.Open();
    }
}

// Undoing clears the order's field and, through the exit handler, the origin text. Linking needs a
// receiving order other than null or 0. Both are done by database procedures, and the caption is
// switched only after the call has returned without an error.
void TF_OrdemCompraDetalhe::VinculaOrdemRecebimento(const QVariant& ordem_compra, const QVariant& ordem_recebimento) {
    if (!pnlOrdemRecebimento->Visible()) return;
    if (b_vincularOrdemRecebimento->Caption() == QStringLiteral("Desfazer Vínculo")) {
        db::StoredProc desfaz(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__desvincular_ordem_recebimento"));
        desfaz.AddParam(QStringLiteral("p_id_ordem_compra_gado")).SetValue(ordem_compra);
        desfaz.ExecProc();
        b_vincularOrdemRecebimento->SetCaption(QStringLiteral("Vincular Recebimento"));
        // The procedure changed the database, while the editor's row still holds the old number;
        // clearing it here keeps the next save from writing it back.
        EditaOrdem();
        campoOrdem("ID_ORDEM_RECEBIMENTO").Clear();
        DBEditOrdemRecebimentoExit(DBEditOrdemRecebimento);
        return;
    }
    if (ordem_recebimento.isNull() || ordem_recebimento.toDouble() == 0) {
        ui::MessageDlg(QStringLiteral("Informe a Ordem de Recebimento!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEditOrdemRecebimento->CanFocus()) DBEditOrdemRecebimento->SetFocus();
        return;
    }
    db::StoredProc vincula(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__vincular_ordem_recebimento"));
    vincula.AddParam(QStringLiteral("p_id_ordem_compra_gado")).SetValue(ordem_compra);
    vincula.AddParam(QStringLiteral("p_id_ordem_recebimento")).SetValue(ordem_recebimento);
    vincula.ExecProc();
    b_vincularOrdemRecebimento->SetCaption(QStringLiteral("Desfazer Vínculo"));
}

// The same farmers as in the header search, but the code goes to the receiving farmer's field.
void TF_OrdemCompraDetalhe::btnPecuaristaRecebClick(ui::TObject*) {
    PesquisaCodigo(edtPecuaristaReceb,
                   QStringLiteral(" Select /*PRG# 3362*/ distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ "
                                  " from orbex_ven.v_entidade e, orbex_ven.relacionamento_entidade r, orbex_pec.pecuarista p "
                                  " where e.id_entidade = r.id_entidade and p.id_entidade = e.id_entidade "
                                  "   and r.id_tipo_entidade = ") +
                       numeroSql(TipoEntidade("Proprietario")),
                   "CODIGO_ENTIDADE_RECEB", 1, false, [this](ui::TObject* s) { edtPecuaristaRecebExit(s); });
}

// Works like the farmer check of the header, reduced to id, activity, relation and name. An empty
// code clears both id and name; the wrong kind of entity only empties the name and returns the
// focus.
void TF_OrdemCompraDetalhe::edtPecuaristaRecebExit(ui::TObject*) {
    EditaOrdem();
    const db::Field& codigo = campoOrdem("CODIGO_ENTIDADE_RECEB");
    if (!codigo.IsNull()) {
        AtivaEntidade(codigo.AsFloat());
        campoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB")
            .SetAsFloat(Q_Entidade.IsEmpty() ? 0 : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    }
    if (ehNuloOuZero(codigo)) {
        campoOrdem("NOME_ENTIDADE_RECEB").SetAsString(QString());
        campoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB").Clear();
        return;
    }
    const double id = campoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB").AsFloat();
    if (EntidadeAtiva(id) == 0) {
        ui::MessageDlg(kPecuaristaInativo, ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (!TemRelacionamento(id, "Proprietario")) {
        ui::MessageDlg(QStringLiteral("O Código selecionado não é um pecuarista válido! "), ui::MsgDlgType::Information, ui::mbOK);
        if (edtPecuaristaReceb->CanFocus()) edtPecuaristaReceb->SetFocus();
        campoOrdem("NOME_ENTIDADE_RECEB").SetAsString(QString());
        return;
    }
    campoOrdem("NOME_ENTIDADE_RECEB")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ENTIDADE"), {},
                             codigo.Value()));
}

// The farm list is filtered by the receiving farmer's id, so a farmer is asked for before the
// search opens.
void TF_OrdemCompraDetalhe::btnPropriedadeRecebClick(ui::TObject*) {
    if (edtPropriedadeReceb->CanFocus()) edtPropriedadeReceb->SetFocus();
    if (campoOrdem("CODIGO_ENTIDADE_RECEB").AsFloat() == 0) {
        ui::MessageDlg(QStringLiteral("Informe o pecuarista!!"), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    PesquisaCodigo(edtPropriedadeReceb, sqlPropriedadesLivres(campoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB").Value()),
                   "ID_PROPRIEDADE_RURAL_RECEB", 1, false, [this](ui::TObject* s) { edtPropriedadeRecebExit(s); });
}

// Checks owner and block as DBEdit3Exit does, but brings over the description alone: place,
// reference prices and distances belong to the order's main farm.
void TF_OrdemCompraDetalhe::edtPropriedadeRecebExit(ui::TObject*) {
    EditaOrdem();
    const db::Field& propriedade = campoOrdem("ID_PROPRIEDADE_RURAL_RECEB");
    if (ehNuloOuZero(propriedade)) {
        campoOrdem("DESC_PROPRIEDADE_RECEBIMENTO").SetAsString(QString());
        return;
    }
    if (!F_OrdemCompra->ValidaPropriedade(propriedade.AsFloat(), campoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB").AsFloat())) {
        if (edtPropriedadeReceb->CanFocus()) edtPropriedadeReceb->SetFocus();
        return;
    }
    if (const std::optional<QString> motivo = F_OrdemCompra->MotivoBloqueioPropriedade(propriedade.Value())) {
        ui::MessageBox(QStringLiteral("Atenção! Propriedade Rural Bloqueada!\nMotivo: ") + *motivo, QStringLiteral("Atenção"),
                       ui::MB_OK | ui::MB_ICONWARNING);
        if (edtPropriedadeReceb->CanFocus()) edtPropriedadeReceb->SetFocus();
        return;
    }
    campoOrdem("DESC_PROPRIEDADE_RECEBIMENTO")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.PROPRIEDADE_RURAL"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_PROPRIEDADE_RURAL"), {}, propriedade.Value()));
}

// ---- Geo-monitoring of the order's farms --------------------------------------------

namespace {

// One list feeds the select, the insert and the update, so their columns cannot drift apart. A new
// table column is added here once, and needs a value wherever a request is written.
const char* const kColunasMonitoramento[] = {
    "ID_ORDEM_COMPRA_MONITORAMENTO", "ID_ORDEM_COMPRA_GADO", "ID_SOLICITACAO", "DATA_SOLICITACAO", "DATA_CONCLUSAO",
    "SITUACAO_SOLICITACAO", "ID_MONITORAMENTO", "USUARIO_SOLICITACAO", "SITUACAO_MONITORAMENTO", "MENSAGEM",
    "BIOMA", "LATITUDE", "LONGITUDE", "COORDENADAS_ALTERADAS", "PARECER", "TIPO_MONITORAMENTO", "DATA_MONITORAMENTO",
    "ANOTACOES", "STATUS", "LATITUDE_DECIMAL", "LONGITUDE_DECIMAL", "ID_SMBA", "COMERCIALIZACAO",
    "DATA_CADASTRO_PARTIDA", "USUARIO_ALTERACAO_PERTIDA", "BLOCKCHAINHASH", "ANALISE_CARTOGRAFICA_COMPL",
    "ANALISE_CARTOGRAFICA_PARECER", "LINK_PDF_RESULTADO", "ID_PROPRIEDADE_RURAL"};

// The two status descriptions, by the client's tables.
QStringList descricoesMonitoramento(const QString& tabela) {
    // The CASE has no ELSE, so a code outside 0 to 3 or a null gives no description. The second
    // column must end without a comma, since the caller's text goes on with one where it needs it.
    return {QStringLiteral("       CASE %1.SITUACAO_SOLICITACAO WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Em Análise'").arg(tabela),
            QStringLiteral("            WHEN 2 THEN 'Respondida' WHEN 3 THEN 'Dados Insuficientes' END DESCRICAO_SOLICITACAO,"),
            QStringLiteral("       CASE %1.SITUACAO_MONITORAMENTO WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Liberado'").arg(tabela),
            QStringLiteral("            WHEN 2 THEN 'Alerta' WHEN 3 THEN 'Bloqueado' END DESCRICAO_MONITORAMENTO")};
}

// The prefix turns the same names into different parts of a statement: "M." gives
// "M.ID_SOLICITACAO", ":" gives the parameter ":ID_SOLICITACAO", and an empty one the bare column.
QString listaColunas(const QString& prefixo) {
    QStringList colunas;
    for (const char* c : kColunasMonitoramento) colunas << prefixo + QString::fromLatin1(c);
    return colunas.join(QStringLiteral(", "));
}

void campoTexto(db::DataSet& d, const char* nome, const QString& valor) {
    d.FieldByName(QString::fromLatin1(nome)).SetAsString(valor);
}

void campoData(db::DataSet& d, const char* nome, const QDateTime& valor) {
    db::Field& f = d.FieldByName(QString::fromLatin1(nome));
    // An invalid QDateTime stands for a date the service did not send; it is stored as null.
    if (valor.isValid())
        f.SetAsDateTime(valor);
    else
        f.Clear();
}

// A code or decimal of the service's text; what is not a number is left empty.
void campoNumero(db::DataSet& d, const char* nome, const QString& valor) {
    bool ok = false;
    const double numero = valor.trimmed().toDouble(&ok);
    db::Field& f = d.FieldByName(QString::fromLatin1(nome));
    if (ok)
        f.SetAsFloat(numero);
    else
        f.Clear();
}

// The monitoring's details, as the service answered them.
void gravaDetalhesMonitoramento(db::DataSet& d, const TMonitoramento& m) {
    // Used for a new request and for an answered one. Each field is overwritten, so details
    // missing from the new answer replace older ones with empty values.
    campoTexto(d, "BIOMA", m.bioma);
    campoTexto(d, "LATITUDE", m.latitude);
    campoTexto(d, "LONGITUDE", m.longitude);
    campoTexto(d, "COORDENADAS_ALTERADAS", m.coordenadas_alteradas);
    campoTexto(d, "PARECER", m.parecer);
    campoTexto(d, "TIPO_MONITORAMENTO", m.tipo_monitoramento);
    campoData(d, "DATA_MONITORAMENTO", m.data_monitoramento);
    campoTexto(d, "ANOTACOES", m.anotacoes);
    campoTexto(d, "STATUS", m.status);
    campoNumero(d, "LATITUDE_DECIMAL", m.latitudeDecimal);
    campoNumero(d, "LONGITUDE_DECIMAL", m.longitudeDecimal);
    campoTexto(d, "ID_SMBA", m.id_smba);
    campoTexto(d, "COMERCIALIZACAO", m.nao_teve_comercializacao);
    campoData(d, "DATA_CADASTRO_PARTIDA", m.data_cadastro_partida);
    campoTexto(d, "USUARIO_ALTERACAO_PERTIDA", m.user_alteracao_partida);
    campoTexto(d, "BLOCKCHAINHASH", m.blockChainHash);
    campoTexto(d, "ANALISE_CARTOGRAFICA_COMPL", m.analise_cartografica_complemento);
    campoTexto(d, "ANALISE_CARTOGRAFICA_PARECER", m.analise_cartografica_parecer);
    campoTexto(d, "LINK_PDF_RESULTADO", m.pdf);
}

// The answer of a read-back that reached the service: the request's status, and once
// answered its conclusion and verdict.
void gravaRetornoSolicitacao(db::DataSet& d, const TMonitoramento& m) {
    campoNumero(d, "SITUACAO_SOLICITACAO", m.status_solicitacao);
    campoTexto(d, "DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
    campoTexto(d, "MENSAGEM", m.smessage);
    // Compared as text because the service's codes arrive as text. For "0", "1" or "3" the row
    // keeps its earlier conclusion; "2" means answered, and the verdict and details follow.
    if (m.status_solicitacao != QLatin1String("2")) return;
    campoData(d, "DATA_CONCLUSAO", m.data_conclusao);
    campoTexto(d, "ID_MONITORAMENTO", m.monitoramento);
    campoNumero(d, "SITUACAO_MONITORAMENTO", m.status_monitoramento);
    campoTexto(d, "DESCRICAO_MONITORAMENTO", m.status_monitoramento_descricao);
    gravaDetalhesMonitoramento(d, m);
}

}  // namespace

// Builds the request list, its detail list and both grids. The request list is cached and writes
// through the three generated statements; its scroll event reloads the detail list, so the two
// grids move together.
void TF_OrdemCompraDetalhe::CriaMonitoramento() {
    Q_OrdemCompraMonitoramento.Name = QStringLiteral("Q_OrdemCompraMonitoramento");
    // The order's own rows, then the rows made outside an order for its farms; the
    // farms of the row in the editor decide which one is the order's and which the
    // receiving one, saved or not.
    Q_OrdemCompraMonitoramento.SQL = QStringList{QStringLiteral("SELECT /*PRG# 3362*/ * FROM (SELECT ") + listaColunas(QStringLiteral("M.")) + u','}
                                     + descricoesMonitoramento(QStringLiteral("M")) + QStringList{
        QStringLiteral("       , P.DESCRICAO PROPRIEDADE_RURAL, E.NOME PECUARISTA,"),
        QStringLiteral("       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL THEN 1 ELSE 0 END PROPRIEDADE_PRINCIPAL,"),
        QStringLiteral("       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL_RECEB THEN 1 ELSE 0 END PROPRIEDADE_RECEBIMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO M"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = M.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"),
        QStringLiteral(" WHERE M.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral(" UNION ALL"),
        QStringLiteral("SELECT ") + listaColunas(QStringLiteral("M.")) + u','}
                                     + descricoesMonitoramento(QStringLiteral("M")) + QStringList{
        QStringLiteral("       , P.DESCRICAO, E.NOME,"),
        QStringLiteral("       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL THEN 1 ELSE 0 END,"),
        QStringLiteral("       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL_RECEB THEN 1 ELSE 0 END"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO M"),
        QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = M.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"),
        QStringLiteral(" WHERE M.ID_ORDEM_COMPRA_GADO IS NULL"),
        QStringLiteral("   AND M.ID_PROPRIEDADE_RURAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 25)) S"),
        QStringLiteral(" ORDER BY ID_ORDEM_COMPRA_MONITORAMENTO DESC"),
    };
    // Changes stay in the cache until the after-post handler sends them, which it does at once.
    Q_OrdemCompraMonitoramento.CachedUpdates = true;
    Q_OrdemCompraMonitoramento.UpdateObject = &Upd_OrdemCompraMonitoramento;
    QStringList sets;
    // Each entry becomes a pair such as "STATUS = :STATUS". The key is part of the list too, so
    // the WHERE clause uses the OLD_ value to find the row.
    for (const char* c : kColunasMonitoramento) sets << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(c));
    Upd_OrdemCompraMonitoramento.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO (") + listaColunas({}) + u')',
        QStringLiteral("VALUES (") + listaColunas(QStringLiteral(":")) + u')'};
    Upd_OrdemCompraMonitoramento.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO SET ") + sets.join(QStringLiteral(", ")),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO")};
    Upd_OrdemCompraMonitoramento.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO")};
    Q_OrdemCompraMonitoramento.AfterInsert = [this](db::DataSet& d) { Q_OrdemCompraMonitoramentoAfterInsert(d); };
    Q_OrdemCompraMonitoramento.AfterPost = [this](db::DataSet& d) { Q_OrdemCompraMonitoramentoAfterPost(d); };
    Q_OrdemCompraMonitoramento.AfterScroll = [this](db::DataSet& d) { Q_OrdemCompraMonitoramentoAfterScroll(d); };

    Q_Monitoramento.Name = QStringLiteral("Q_Monitoramento");
    // The details are found by the monitoring's own number, so rows of other orders with the same
    // monitoring appear as well.
    Q_Monitoramento.SQL = QStringList{QStringLiteral("SELECT /*PRG# 3362*/ ") + listaColunas(QStringLiteral("M.")) + u','}
                          + descricoesMonitoramento(QStringLiteral("M")) + QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO M"),
        QStringLiteral(" WHERE M.ID_MONITORAMENTO = :ID_MONITORAMENTO"),
        QStringLiteral(" ORDER BY M.ID_ORDEM_COMPRA_MONITORAMENTO DESC"),
    };
    // The monitoring list shares the request list's insert and post handlers: a row
    // begun there is keyed and signed as a request, and its post stores the request
    // list's pending changes.
    Q_Monitoramento.AfterInsert = [this](db::DataSet& d) { Q_OrdemCompraMonitoramentoAfterInsert(d); };
    Q_Monitoramento.AfterPost = [this](db::DataSet& d) { Q_OrdemCompraMonitoramentoAfterPost(d); };

    grdSolicitacao->SetDataSource(&DS_OrdemCompraMonitoramento);
    grdSolicitacao->AddColumn(QStringLiteral("ID_SOLICITACAO"), QStringLiteral("ID"), 70);
    grdSolicitacao->AddColumn(QStringLiteral("DATA_SOLICITACAO"), QStringLiteral("Data"), 120);
    grdSolicitacao->AddColumn(QStringLiteral("USUARIO_SOLICITACAO"), QStringLiteral("Usuário"), 90);
    grdSolicitacao->AddColumn(QStringLiteral("DESCRICAO_SOLICITACAO"), QStringLiteral("Situação"), 120);
    grdSolicitacao->AddColumn(QStringLiteral("PECUARISTA"), QStringLiteral("Pecuarista"), 180);
    grdSolicitacao->AddColumn(QStringLiteral("PROPRIEDADE_RURAL"), QStringLiteral("Propriedade Rural"), 180);
    grdSolicitacao->AddColumn(QStringLiteral("MENSAGEM"), QStringLiteral("Mensagem"), 300);
    grdMonitoramento->SetDataSource(&DS_Monitoramento);
    const std::pair<const char*, const char*> colunas[] = {
        {"ID_MONITORAMENTO", "ID"}, {"DATA_CONCLUSAO", "Data"}, {"DESCRICAO_MONITORAMENTO", "Situação"},
        {"BIOMA", "Bioma"}, {"LATITUDE", "Latitude"}, {"LONGITUDE", "Longitude"},
        {"COORDENADAS_ALTERADAS", "Coordenadas Alteradas"}, {"PARECER", "Parecer"}, {"TIPO_MONITORAMENTO", "Tipo"},
        {"DATA_MONITORAMENTO", "Data Monitoramento"}, {"ANOTACOES", "Anotações"}, {"STATUS", "Status"},
        {"LATITUDE_DECIMAL", "Latitude Decimal"}, {"LONGITUDE_DECIMAL", "Longitude Decimal"}, {"ID_SMBA", "ID SMBA"},
        {"COMERCIALIZACAO", "Comercialização"}, {"DATA_CADASTRO_PARTIDA", "Cadastro Partida"},
        {"USUARIO_ALTERACAO_PERTIDA", "Usuário Alteração Partida"}, {"BLOCKCHAINHASH", "Blockchain Hash"},
        {"ANALISE_CARTOGRAFICA_COMPL", "Análise Cartográfica Complemento"},
        {"ANALISE_CARTOGRAFICA_PARECER", "Análise Cartográfica Parecer"},
        {"LINK_PDF_RESULTADO", "Arquivo Retorno NicePlanet"}};
    for (const auto& [campo, titulo] : colunas)
        grdMonitoramento->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), 110);

    // Three buttons share one handler, which tells them apart by the sender: the order's farm, the
    // receiving farm, or a free choice between both.
    btnIntegracaoNicePlanet->OnClick = [this](ui::TObject* s) { btnIntegracaoNicePlanetClick(s); };
    btnSolicitacaoReceb->OnClick = [this](ui::TObject* s) { btnIntegracaoNicePlanetClick(s); };
    bNovaSolicitacao->OnClick = [this](ui::TObject* s) { btnIntegracaoNicePlanetClick(s); };
    btnAtualizaSolicitacao->OnClick = [this](ui::TObject* s) { btnAtualizaSolicitacaoClick(s); };
}

// The priority dialog lives as long as the editor, which owns it, and is shown again for each new
// request.
void TF_OrdemCompraDetalhe::FormCreate(ui::TObject* Sender) {
    TCF_OrdemCompraDetalhe::FormCreate(Sender);
    F_OrdemCompraDetalhePrioridadeMonitoramento = ui::Create<TF_OrdemCompraDetalhePrioridadeMonitoramento>(this);
}

// Null and 0 both mean that there is no receiving farm. Returning a null value lets callers test
// once and binds a parameter that matches nothing.
QVariant TF_OrdemCompraDetalhe::PropriedadeRecebimento() const {
    const db::Field& receb = campoOrdem("ID_PROPRIEDADE_RURAL_RECEB");
    return ehNuloOuZero(receb) ? QVariant() : receb.Value();
}

// The list stored under 25 is what the second half of the monitoring statement reads. It is
// emptied first, so farms of the order shown before do not bring their requests along.
void TF_OrdemCompraDetalhe::PreencheClausulaMonitoramento() {
    // A new order may have no farm yet.
    LimpaClausulaIn(25);
    if (!campoOrdem("ID_PROPRIEDADE_RURAL").IsNull()) InsereClausulaIn(25, campoOrdem("ID_PROPRIEDADE_RURAL").Value());
    if (const QVariant receb = PropriedadeRecebimento(); !receb.isNull()) InsereClausulaIn(25, receb);
}

// Expects PreencheClausulaMonitoramento to have run, as the statement takes the farms from that
// stored list as well as from its parameters. The two farm parameters mark which rows belong to
// the order's farm and which to the receiving one.
void TF_OrdemCompraDetalhe::AbreMonitoramento() {
    Q_OrdemCompraMonitoramento.Close();
    Q_OrdemCompraMonitoramento.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    Q_OrdemCompraMonitoramento.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(campoOrdem("ID_PROPRIEDADE_RURAL").Value());
    Q_OrdemCompraMonitoramento.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB")).SetValue(PropriedadeRecebimento());
    Q_OrdemCompraMonitoramento.Open();
}

// Shows or hides what belongs to the monitoring service by the company's switch. The monitoring
// numbers can be typed only while the order is pending ("PE"). With the switch off it stops early
// and the request list is not opened.
void TF_OrdemCompraDetalhe::ConfiguraMonitoramento() {
    const bool utiliza = Ligado(F_OrdemCompra->Q_Parametro_Compra, "UTILIZA_INTEGRACAO_NICEPLANET");
    pnlNumeroMonitoramentoTac->SetVisible(utiliza);
    tbPropriedadeRecebimento->SetTabVisible(utiliza);
    const bool pendente = campoOrdem("Situação").AsString() == QLatin1String("PE");
    DBEdtNumeroTAC->SetEnabled(pendente);
    edtMonitTacReceb->SetEnabled(pendente);
    if (!utiliza) {
        tabMonitoramento->SetTabVisible(false);
        return;
    }
    PreencheClausulaMonitoramento();
    tabMonitoramento->SetTabVisible(true);
    AbreMonitoramento();
}

// Passes when the company does not use the monitoring or when the number is filled in with more
// than blanks. It reports through its result and does not abort, so the caller decides what to
// stop.
bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTac() {
    if (Ligado(F_OrdemCompra->Q_Parametro_Compra, "UTILIZA_INTEGRACAO_NICEPLANET") &&
        DBEdtNumeroTAC->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" "), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return false;
    }
    return true;
}

// Serves three buttons. A header button first looks for an open request of its farm and reads the
// answer back; otherwise, and always for bNovaSolicitacao, the dialog asks for farm, priority and
// note and a new request is sent. The second step releases the service object and reloads list and
// captions.
void TF_OrdemCompraDetalhe::btnIntegracaoNicePlanetClick(ui::TObject* Sender) {
    db::Query& ordem = listaOrdem();
    db::Query& lista = Q_OrdemCompraMonitoramento;
    std::unique_ptr<tNicePlanetAPI> api;
    forms::ExecutaEDepois(
        [&] {
            // The order's changes go into the editor's cache first, its checks included.
            if (emEdicaoOuInclusao(ordem)) {
                // Posting ends the edit, so it is begun again for the fields written further down.
                ordem.Post();
                ordem.Edit();
            }
            PreencheClausulaMonitoramento();
            api = std::make_unique<tNicePlanetAPI>(db::Data_Base());
            AbreMonitoramento();

            // The farms the request may be for, and the farm of a header button.
            QVariant propriedade;
            // The list under 26 holds the farms a request may be for. A free request offers both
            // farms of the order, when they exist; a header button offers just its own.
            LimpaClausulaIn(26);
            if (Sender == bNovaSolicitacao) {
                if (!campoOrdem("ID_PROPRIEDADE_RURAL").IsNull()) InsereClausulaIn(26, campoOrdem("ID_PROPRIEDADE_RURAL").Value());
                if (const QVariant receb = PropriedadeRecebimento(); !receb.isNull()) InsereClausulaIn(26, receb);
            } else {
                propriedade = Sender == btnSolicitacaoReceb ? PropriedadeRecebimento() : campoOrdem("ID_PROPRIEDADE_RURAL").Value();
                if (!propriedade.isNull()) InsereClausulaIn(26, propriedade);
            }
            const QString unidade =
                F_OrdemCompra->Q_Parametro_Compra.FieldByName(QStringLiteral("NICEPLANET_CODIGO_UNIDADE")).AsString();
            const QString numeroOrdem = campoOrdem("Número Ordem Compra").AsString();
            // The service is asked by the farm's register number, trimmed so that a field of
            // blanks counts as missing.
            auto carDa = [](const QVariant& fazenda) {
                return BuscaCampo(QStringLiteral("ORBEX_PEC.PROPRIEDADE_RURAL"), QStringLiteral("NUMERO_CAR"),
                                  QStringLiteral("ID_PROPRIEDADE_RURAL"), {}, fazenda)
                    .toString()
                    .trimmed();
            };
            auto semCar = [] {
                ui::MessageDlg(QStringLiteral("É Necessário informar o número do car, verifique o cadastro da propriedade rural!"),
                               ui::MsgDlgType::Warning, ui::mbOK);
            };

            // The list has just been opened, newest row first, so this looks at the latest
            // request. A status of 0 or 1 means that it still waits for an answer; an empty status
            // does not count as open.
            const bool aberta = !lista.IsEmpty() && lista.FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).AsString() != QString() &&
                                lista.FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).AsInteger() <= 1;
            // Locate moves the cursor to the farm's row, and the code below reads and edits that
            // row. If the farm has none, the handler goes on to a new request.
            if (aberta && Sender != bNovaSolicitacao &&
                lista.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), propriedade)) {
                // The farm's open request is read back.
                const QString car = carDa(propriedade);
                if (car.isEmpty()) return semCar();
                const TMonitoramento m = api->obterMonitoramento(
                    car, unidade, numeroOrdem, lista.FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString(), true,
                    campoOrdem("PRIORIDADE_SOLICITACAO").AsString(), QStringLiteral(" "), propriedade.toString());
                // An answer without a request id brought nothing usable, so the stored row stays
                // as it was.
                if (m.idSolicitacao.isEmpty()) return;
                EditaOrdem();
                lista.Edit();
                gravaRetornoSolicitacao(lista, m);
                campoTexto(lista, "ID_SOLICITACAO", m.idSolicitacao);
                // Rows made outside an order have no order number. Reading one back from here ties
                // it to this order.
                if (ehNuloOuZero(lista.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))))
                    lista.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
                // Read before the post, while the cursor is certain to stand on the row of this
                // request.
                const bool principal = lista.FieldByName(QStringLiteral("PROPRIEDADE_PRINCIPAL")).AsInteger() == 1;
                // The request is kept even when the order's save below is refused.
                lista.Post();
                // Status "2" is an answered request: its monitoring number goes to the order,
                // which is saved and put back into edit. While the answer is still missing the
                // order keeps its number.
                if (m.status_solicitacao == QLatin1String("2")) {
                    // The number belongs to the farm the request was for.
                    campoOrdem(principal ? "NUMERO_MONITORAMENTO_TAC" : "NUMERO_MONIT_TAC_RECEB").SetAsString(m.monitoramento);
                    Grava();
                    ordem.Edit();
                }
                return;
            }

            // A new request.
            TF_OrdemCompraDetalhePrioridadeMonitoramento* dialogo = F_OrdemCompraDetalhePrioridadeMonitoramento;
            dialogo->rdgPrioridade->SetItemIndex(static_cast<int>(campoOrdem("PRIORIDADE_SOLICITACAO").AsInteger()));
            dialogo->ShowModal();
            // Closing the dialog without confirming leaves both the order and the request list
            // untouched.
            if (!dialogo->vConfirmaSolicitacao) return;
            EditaOrdem();
            // The dialog's choice is reduced to 1 for its second entry and 0 for anything else,
            // and is kept on the order so that the next request proposes it.
            campoOrdem("PRIORIDADE_SOLICITACAO").SetAsInteger(dialogo->rdgPrioridade->ItemIndex() == 1 ? 1 : 0);
            const QString observacao = dialogo->edtObservacao->Text();
            // From here on the farm is the one picked in the dialog, not the one the button stood
            // for.
            propriedade = dialogo->Q_Propriedade.IsEmpty()
                              ? QVariant()
                              : dialogo->Q_Propriedade.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value();
            const QString car = carDa(propriedade);
            if (car.isEmpty()) return semCar();
            // Only a request the service took and has not answered is pending: a
            // failed one (no request id) or one answered without a monitoring does
            // not keep the farm from a new request.
            if (lista.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), propriedade) &&
                !lista.FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString().isEmpty() &&
                !lista.FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).IsNull() &&
                lista.FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).AsInteger() <= 1) {
                ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe uma Solicitação Pendente"), ui::MsgDlgType::Warning,
                               ui::mbOK);
                return;
            }
            const TMonitoramento m = api->obterMonitoramento(car, unidade, numeroOrdem, QString(), true,
                                                             campoOrdem("PRIORIDADE_SOLICITACAO").AsString(), observacao,
                                                             propriedade.toString());
            // An answer without a status, or with request id "0", is not stored, so it leaves no
            // row that would look like a pending request.
            if (m.status_solicitacao.isEmpty() || m.idSolicitacao == QLatin1String("0")) return;
            // The insert event supplies key, order and user. The remaining fields are filled here,
            // and the post then writes the row to the database at once through its own event.
            lista.Insert();
            campoTexto(lista, "ID_SOLICITACAO", m.idSolicitacao);
            campoTexto(lista, "DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
            campoNumero(lista, "SITUACAO_SOLICITACAO", m.status_solicitacao);
            lista.FieldByName(QStringLiteral("DATA_SOLICITACAO")).SetAsDateTime(DataHoraServidor());
            campoTexto(lista, "MENSAGEM", m.smessage);
            gravaDetalhesMonitoramento(lista, m);
            lista.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade);
            lista.Post();
        },
        [&] {
            // The service object is released before the list is reopened, and the captions are set
            // from the rows just read.
            api.reset();
            AbreMonitoramento();
            AtualizaBotoesMonitoramento();
        });
}

// Reads the answer for the request under the cursor and then copies its monitoring number to the
// order. It also handles a request answered earlier, because the number is looked up in the table
// and not taken from the reply.
void TF_OrdemCompraDetalhe::btnAtualizaSolicitacaoClick(ui::TObject*) {
    db::Query& ordem = listaOrdem();
    db::Query& lista = Q_OrdemCompraMonitoramento;
    std::unique_ptr<tNicePlanetAPI> api;
    QVariant atual;
    forms::ExecutaEDepois(
        [&] {
            api = std::make_unique<tNicePlanetAPI>(db::Data_Base());
            if (!lista.Active() || lista.IsEmpty()) return;
            // The reload below loses the cursor, so the row's key is kept to find the same request
            // again.
            atual = lista.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO")).Value();
            const QString solicitacao = lista.FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString();
            if (!solicitacao.isEmpty()) {
                // Asked with the order's own register number, an existing request id, a blank note
                // and "0" in place of the farm.
                const TMonitoramento m = api->obterMonitoramento(
                    campoOrdem("NUMERO_CAR").AsString(),
                    F_OrdemCompra->Q_Parametro_Compra.FieldByName(QStringLiteral("NICEPLANET_CODIGO_UNIDADE")).AsString(),
                    campoOrdem("Número Ordem Compra").AsString(), solicitacao, true,
                    campoOrdem("PRIORIDADE_SOLICITACAO").AsString(), QStringLiteral(" "), QStringLiteral("0"));
                if (!m.idSolicitacao.isEmpty()) {
                    EditaOrdem();
                    lista.Edit();
                    gravaRetornoSolicitacao(lista, m);
                    lista.Post();
                }
            }
            db::Query numero(db::Data_Base());
            numero.SQL = {
                QStringLiteral("SELECT /*PRG# 3362*/ MAX(ID_MONITORAMENTO) ID_MONITORAMENTO"),
                QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO"),
                QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
                QStringLiteral("   AND ID_SOLICITACAO = :ID_SOLICITACAO"),
            };
            numero.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
            numero.ParamByName(QStringLiteral("ID_SOLICITACAO")).SetAsString(solicitacao);
            numero.Open();
            const QString monitoramento = numero.FieldByName(QStringLiteral("ID_MONITORAMENTO")).AsString();
            if (monitoramento.isEmpty()) return;
            Grava();
            ordem.Edit();
            // The row's marks tell which farm it was for: 1 in PROPRIEDADE_PRINCIPAL sends the
            // number to the order's field, anything else to the receiving one.
            const bool principal = lista.FieldByName(QStringLiteral("PROPRIEDADE_PRINCIPAL")).AsInteger() == 1;
            campoOrdem(principal ? "NUMERO_MONITORAMENTO_TAC" : "NUMERO_MONIT_TAC_RECEB").SetAsString(monitoramento);
            Grava();
            // Each save ends the edit; the last one is followed by a new edit, so the user finds
            // the order as open as before.
            ordem.Edit();
        },
        [&] {
            api.reset();
            AbreMonitoramento();
            AtualizaBotoesMonitoramento();
            if (!atual.isNull()) lista.Locate(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"), atual);
        });
}

// The captions follow the row under the cursor. Without a monitoring number the button offers to
// consult the request; with one it offers to ask for a new one. A row that belongs to neither farm
// changes nothing.
void TF_OrdemCompraDetalhe::AtualizaBotoesMonitoramento() {
    db::Query& lista = Q_OrdemCompraMonitoramento;
    if (!lista.Active() || lista.IsEmpty()) return;
    const QString caption = lista.FieldByName(QStringLiteral("ID_MONITORAMENTO")).AsString().isEmpty()
                                ? QStringLiteral("Consultar Monitoramento")
                                : QStringLiteral("Solicitar Monitoramento");
    if (lista.FieldByName(QStringLiteral("PROPRIEDADE_PRINCIPAL")).AsInteger() == 1) btnIntegracaoNicePlanet->SetCaption(caption);
    if (lista.FieldByName(QStringLiteral("PROPRIEDADE_RECEBIMENTO")).AsInteger() == 1) btnSolicitacaoReceb->SetCaption(caption);
}

// Key, order and user are set as soon as a row is begun, so they are in place before the caller
// fills in the rest.
void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("orbex_pec.sq_ordem_compra_monitoramento")));
    DataSet.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    DataSet.FieldByName(QStringLiteral("USUARIO_SOLICITACAO")).SetAsString(UsuarioBanco());
}

void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterPost(db::DataSet&) {
    // The request is stored at once, whatever becomes of the order's own changes.
    Q_OrdemCompraMonitoramento.ApplyUpdates();
    Q_OrdemCompraMonitoramento.CommitUpdates();
}

// Keeps the lower grid on the monitoring of the selected request. A request without a number binds
// an empty text, which clears the details of the row left behind.
void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterScroll(db::DataSet& DataSet) {
    Q_Monitoramento.Close();
    Q_Monitoramento.ParamByName(QStringLiteral("ID_MONITORAMENTO"))
        .SetAsString(DataSet.FieldByName(QStringLiteral("ID_MONITORAMENTO")).AsString());
    Q_Monitoramento.Open();
}

// ---------------------------------------------------------------------------------
// Items of the order

namespace {

// Takes UTF-8 names, because many of the item columns have accents and blanks in their titles.
db::Field& campoItem(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromUtf8(nome)); }

QString textoAparado(db::DataSet& d, const char* nome) { return campoItem(d, nome).AsString().trimmed(); }

// Shows the message and then aborts. The abort raises, so a check written as "if (...) avisa(...)"
// needs no return after it, and a post in progress is refused.
void avisa(const QString& texto, ui::MsgDlgType tipo = ui::MsgDlgType::Warning) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    db::Abort();
}

// A look-up opened at once, its parameters bound by name.
class Consulta : public db::Query {
public:
    // Opens in the constructor, so an object can be declared const and read on the next line. The
    // result lives as long as the object. Each parameter in the list must occur in the statement
    // by that name.
    Consulta(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros)
        : db::Query(db::Data_Base()) {
        SQL = sql;
        for (const auto& [nome, valor] : parametros) ParamByName(QString::fromUtf8(nome)).SetValue(valor);
        Open();
    }
};

// The counterpart of Consulta for statements without a result. A name that appears twice in the
// text is bound once. It does not commit; that stays with the caller.
void executa(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromUtf8(nome)).SetValue(valor);
    q.ExecSQL();
}

// Compares with 1 unless another value is given. A closed query or a company without a parameter
// row answers false.
bool parametroCompraLigado(const char* campo, int valor = 1) {
    const db::Query& compra = F_OrdemCompra->Q_Parametro_Compra;
    return compra.Active() && !compra.IsEmpty() && compra.FieldByName(QString::fromUtf8(campo)).AsInteger() == valor;
}

}  // namespace

// Sets up the item query with its cache, its three write statements and the events that hold the
// item rules. The grid's buttons and the menu entries share their handlers, so both pass through
// the same checks.
void TF_OrdemCompraDetalhe::CriaItens() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    q.Name = QStringLiteral("Q_Item_Ordem_Compra_Gado");
    q.CachedUpdates = true;
    q.UpdateObject = &Upd_Item_Ordem_Compra;
    // A row with no situation is read as 'O', in the code and in its description alike. The breed,
    // classification and price texts come from left joins, so an item still appears when one of
    // them is missing.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ I.ID_ESPECIE_GADO \"Código\", E.DESCRICAO \"Espécie do Gado\","),
        QStringLiteral("       I.QUANTIDADE \"Quantidade\", I.PESO_MEDIO \"Média de Peso\", I.VALOR_PAUTA \"Valor Pauta\","),
        QStringLiteral("       I.VALOR_ARROBA \"Valor Arroba\", I.ID_ITEM_ORDEM_COMPRA_GADO, I.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       I.OBSERVACAO, I.FORMA_PAGAMENTO, I.ID_RACA, I.JUSTIFICATIVA, I.USUARIO_CRIACAO, I.DATA_CRIACAO,"),
        QStringLiteral("       R.CODIGO_RACA, R.DESCRICAO DESCRICAO_RACA, NVL(I.SITUACAO, 'O') SITUACAO,"),
        QStringLiteral("       CASE NVL(I.SITUACAO, 'O') WHEN 'O' THEN 'Ok' WHEN 'L' THEN 'Liberado' WHEN 'A' THEN 'Ag. Liberação'"),
        QStringLiteral("            WHEN 'PO' THEN 'Preço Ok' WHEN 'DM' THEN 'Preço Dentro da Margem'"),
        QStringLiteral("            WHEN 'AM' THEN 'Preço Acima da Margem' END DESCRICAO_SITUACAO,"),
        QStringLiteral("       I.ALIQUOTA_COMISSAO, DE.DESCRICAO DE_CLASSIFICACAO, PARA.DESCRICAO PARA_CLASSIFICACAO"),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.RACA R ON R.ID_RACA = I.ID_RACA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM DE ON DE.ID_CLASSIFICACAO_PESAGEM = I.ID_DE_CLASSIFICACAO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM PARA ON PARA.ID_CLASSIFICACAO_PESAGEM = I.ID_PARA_CLASSIFICACAO"),
        QStringLiteral(" WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO"),
    };
    // Column titles with accents or blanks are quoted inside the parameter names as well; the
    // quotes are part of how the field is found.
    Upd_Item_Ordem_Compra.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 3362*/ INTO ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO"),
        QStringLiteral("  (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, ID_RACA, QUANTIDADE, PESO_MEDIO,"),
        QStringLiteral("   VALOR_ARROBA, VALOR_PAUTA, FORMA_PAGAMENTO, SITUACAO, ALIQUOTA_COMISSAO, OBSERVACAO, JUSTIFICATIVA,"),
        QStringLiteral("   USUARIO_CRIACAO, DATA_CRIACAO)"),
        QStringLiteral("VALUES (:ID_ITEM_ORDEM_COMPRA_GADO, :ID_ORDEM_COMPRA_GADO, :\"Código\", :ID_RACA, :\"Quantidade\","),
        QStringLiteral("   :\"Média de Peso\", :\"Valor Arroba\", :\"Valor Pauta\", :FORMA_PAGAMENTO, :SITUACAO,"),
        QStringLiteral("   :ALIQUOTA_COMISSAO, :OBSERVACAO, :JUSTIFICATIVA, :USUARIO_CRIACAO, :DATA_CRIACAO)"),
    };
    // The order's number and the creation data are not updated, so an item keeps who entered it
    // and when, and cannot move to another order.
    Upd_Item_Ordem_Compra.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO"),
        QStringLiteral("   SET ID_ESPECIE_GADO = :\"Código\", QUANTIDADE = :\"Quantidade\", PESO_MEDIO = :\"Média de Peso\","),
        QStringLiteral("       VALOR_ARROBA = :\"Valor Arroba\", OBSERVACAO = :OBSERVACAO, FORMA_PAGAMENTO = :FORMA_PAGAMENTO,"),
        QStringLiteral("       VALOR_PAUTA = :\"Valor Pauta\", ID_RACA = :ID_RACA, SITUACAO = :SITUACAO,"),
        QStringLiteral("       ALIQUOTA_COMISSAO = :ALIQUOTA_COMISSAO, JUSTIFICATIVA = :JUSTIFICATIVA"),
        QStringLiteral(" WHERE ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO"),
    };
    Upd_Item_Ordem_Compra.DeleteSQL = {
        QStringLiteral("DELETE /*PRG# 3362*/ FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO"),
    };
    // Formats are set after each open, since they belong to the fields of the opened query. Weight
    // and unit value show four decimals, reference price and commission two.
    q.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"Média de Peso", "Valor Arroba"}) campoItem(d, c).DisplayFormat = QStringLiteral("##,###,##0.0000");
        for (const char* c : {"Valor Pauta", "ALIQUOTA_COMISSAO"}) campoItem(d, c).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    q.AfterInsert = [this](db::DataSet& d) { Q_Item_Ordem_Compra_GadoAfterInsert(d); };
    q.BeforePost = [this](db::DataSet& d) { Q_Item_Ordem_Compra_GadoBeforePost(d); };
    q.BeforeDelete = [this](db::DataSet& d) { Q_Item_Ordem_Compra_GadoBeforeDelete(d); };

    DBGrid13->SetDataSource(&DS_Item_Ordem_Compra_Gado);
    DBGrid13->AddColumn(QStringLiteral("Código"), {}, 50);
    DBGrid13->AddColumn(QStringLiteral("Espécie do Gado"), {}, 160);
    DBGrid13->AddColumn(QStringLiteral("Quantidade"), {}, 80)->SetColor(ui::clInfoBk);
    DBGrid13->AddColumn(QStringLiteral("Média de Peso"), {}, 90);
    DBGrid13->AddColumn(QStringLiteral("Valor Pauta"), {}, 80);
    DBGrid13->AddColumn(QStringLiteral("Valor Arroba"), QStringLiteral("Valor Unitário"), 90);
    DBGrid13->AddColumn(QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("Situação Preço"), 140);
    ui::TColumn* comissao = DBGrid13->AddColumn(QStringLiteral("ALIQUOTA_COMISSAO"), QStringLiteral("Comissão (%)"), 80);
    // The rate is derived from the advisor's commission type, so the grid does not let it be
    // typed. RecalculaComissaoItens shows the column when that type works by species.
    comissao->SetReadOnly(true);
    comissao->SetVisible(false);
    SpeedButton6->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    SpeedButton11->OnClick = [this](ui::TObject* s) { SpeedButton11Click(s); };
    SpeedButton13->OnClick = [this](ui::TObject* s) { SpeedButton13Click(s); };
    if (Adiciona1 != nullptr) Adiciona1->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    if (Modifica1 != nullptr) Modifica1->OnClick = [this](ui::TObject* s) { SpeedButton11Click(s); };
    if (Exclui1 != nullptr) Exclui1->OnClick = [this](ui::TObject* s) { SpeedButton13Click(s); };
    DBGrid13->OnDrawColumnCell = [this](ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
        // Items that the lot prices found above the quota wait for a release: red.
        if (!Q_Item_Ordem_Compra_Gado.Active() || Q_Item_Ordem_Compra_Gado.IsEmpty()) return;
        if (Q_Item_Ordem_Compra_Gado.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"))
            Style.FontColor = ui::clRed;
        // Placed last so that it wins: a selected cell in the focused grid is drawn white even
        // when the item waits for a release.
        if ((State & ui::gdSelected) != 0 && DBGrid13->Focused()) Style.FontColor = ui::clWhite;
    };
}

// Gives a new item its key and its order before the dialog fills in the rest. It starts as a cash
// item ('VI') with situation 'O'; SituacaoPrecoItem may change the situation when the item is
// posted.
void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterInsert(db::DataSet& d) {
    campoItem(d, "ID_ITEM_ORDEM_COMPRA_GADO").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ITEM_ORDEM_COMPRA_GADO")));
    campoItem(d, "ID_ORDEM_COMPRA_GADO").SetValue(Ordem());
    campoItem(d, "FORMA_PAGAMENTO").SetAsString(QStringLiteral("VI"));
    campoItem(d, "USUARIO_CRIACAO").SetAsString(UsuarioBanco());
    campoItem(d, "DATA_CRIACAO").SetAsDateTime(DataHoraServidor());
    campoItem(d, "SITUACAO").SetAsString(QStringLiteral("O"));
}

// Holds all the rules an item must meet before it is written: required fields, known breed and
// species, one item per species, price situation, discount tables, justification, weighing
// classification and commission. A failed rule aborts the post. The commission type is read first
// but used last.
void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforePost(db::DataSet& d) {
    const TComissaoEspecie comissao = ComissaoEspecie(campoOrdem("Código Assessor").AsString());

    const std::pair<const char*, const char*> obrigatorios[] = {
        {"CODIGO_RACA", "ATENÇÃO: Raça não informada! "},
        {"Código", "ATENÇÃO: Espécie não informada! "},
        {"Quantidade", "ATENÇÃO: Quantidade não informada! "},
        {"Média de Peso", "ATENÇÃO: Média de peso não informada! "},
        {"Valor Arroba", "ATENÇÃO: Valor unitário não informado! "},
    };
    // The loop stops at the first missing field, so the order of the list is the order in which
    // the user is asked.
    for (const auto& [campo, mensagem] : obrigatorios)
        if (textoAparado(d, campo).isEmpty()) avisa(QString::fromUtf8(mensagem));

    // The user types the breed's code, while the item stores its id; the id found here is written
    // further down, after the duplicate check.
    const QVariant codigoRaca = textoAparado(d, "CODIGO_RACA");
    const Consulta raca({QStringLiteral("SELECT /*PRG# 3362*/ ID_RACA FROM ORBEX_PEC.RACA WHERE CODIGO_RACA = :CODIGO_RACA")},
                                    {{"CODIGO_RACA", codigoRaca}});
    if (raca.IsEmpty()) avisa(QStringLiteral("Atenção: Raça não cadastrada!"));
    const QVariant especie = campoItem(d, "Código").Value();
    if (!existe({QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO")},
                QStringLiteral("ID_ESPECIE_GADO"), especie))
        avisa(QStringLiteral("Atenção: Espécie não cadastrada!"));

    const bool novo = d.State() == db::DataSetState::Insert;
    db::Field& codigo = campoItem(d, "Código");
    // OldValue is the species as stored. Comparing with it finds a real change, so changing just
    // quantity or price does not touch the discount tables.
    const bool trocouEspecie = !novo && codigo.AsFloat() != codigo.OldValue().toDouble();
    if (novo || trocouEspecie) {
        // The item's own id is excluded, since a changed item is still stored under its old
        // species.
        const Consulta repetida(
            {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO"),
             QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
             QStringLiteral("   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
             QStringLiteral("   AND ID_ITEM_ORDEM_COMPRA_GADO <> :ID_ITEM_ORDEM_COMPRA_GADO")},
            {{"ID_ORDEM_COMPRA_GADO", Ordem()}, {"ID_ESPECIE_GADO", especie},
             {"ID_ITEM_ORDEM_COMPRA_GADO", campoItem(d, "ID_ITEM_ORDEM_COMPRA_GADO").Value()}});
        if (!repetida.IsEmpty())
            avisa(QStringLiteral("Atenção: A espécie informada já foi cadastrada para esta ordem de compra."), ui::MsgDlgType::Error);
    }

    campoItem(d, "ID_RACA").SetValue(raca.FieldByName(QStringLiteral("ID_RACA")).Value());

    const Consulta pauta({QStringLiteral("SELECT /*PRG# 3362*/ DISTINCT VALOR FROM ORBEX_PEC.PAUTA_COMPRA_GADO"),
                                      QStringLiteral(" WHERE UF = :UF AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO")},
                                     {{"UF", campoOrdem("UF").Value()}, {"ID_ESPECIE_GADO", especie}});
    // With no price for the state and species, the item keeps the reference price it had.
    if (!pauta.IsEmpty()) campoItem(d, "Valor Pauta").SetValue(pauta.FieldByName(QStringLiteral("VALOR")).Value());

    SituacaoPrecoItem();

    // A new item brings in the discount tables of its species. A changed species first drops those
    // of the old one and then adds the new ones. These writes come before the last checks, so they
    // count on the caller's transaction to undo them when one of those refuses.
    if (parametroCompraLigado("CONTROLE_DESCONTO")) {
        const QVariant empresa = campoOrdem("Empresa").Value();
        if (novo) {
            InsereTabelasDescontoEspecie(Ordem(), especie, empresa);
        } else if (trocouEspecie) {
            RemoveTabelasDescontoEspecie(campoItem(d, "ID_ITEM_ORDEM_COMPRA_GADO").Value(), Ordem(), codigo.OldValue(), empresa);
            InsereTabelasDescontoEspecie(Ordem(), especie, empresa);
        }
    }

    // The justification is required only when it can be seen, and not while the order is being
    // released for billing.
    if (vJustificativaVisivel && !vLiberandoFaturamento && textoAparado(d, "JUSTIFICATIVA").isEmpty())
        avisa(QStringLiteral("É necessário informar uma Justificativa para a inclusão do item!"));

    const Consulta classificacao(
        {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.CLASSIFICACAO_PESAGEM"),
         QStringLiteral(" WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO AND CODIGO_EMPRESA = :EMPRESA")},
        {{"ID_ESPECIE_GADO", especie}, {"EMPRESA", campoOrdem("Empresa").Value()}});
    // Without a weighing classification for the species in this company the carcasses could not be
    // classified, so the item is refused here.
    if (classificacao.IsEmpty()) avisa(QStringLiteral("Atenção! Não existe classificação pesagem para a Espécie Informada!"));

    // Only an empty rate is filled in, so one already present, typed or stored, is kept. The
    // lookup raises an error if the species has no rate.
    if (comissao.utiliza == 1 && campoItem(d, "ALIQUOTA_COMISSAO").IsNull())
        campoItem(d, "ALIQUOTA_COMISSAO")
            .SetAsFloat(aliquotaComissaoEspecie(comissao.idEspecieComissao, static_cast<int>(codigo.AsInteger())));
}

// Rates the item's price under the company's rule, VALIDAR_COTA_OC. With 1 it is compared with the
// purchase quota of the day and any release; with 2 with the order's origination price table; with
// another value the situation stays and only its description is renewed.
void TF_OrdemCompraDetalhe::SituacaoPrecoItem() {
    db::Query& item = Q_Item_Ordem_Compra_Gado;
    const db::Query& compra = F_OrdemCompra->Q_Parametro_Compra;
    const int regime = compra.Active() && !compra.IsEmpty() ? static_cast<int>(compra.FieldByName(QStringLiteral("VALIDAR_COTA_OC")).AsInteger()) : 0;
    const QVariant especie = campoItem(item, "Código").Value();
    const QVariant empresa = campoOrdem("Empresa").Value();
    const double valor = campoItem(item, "Valor Arroba").AsFloat();
    if (regime == 1) {
        // The company chooses which day counts, the order's date or the slaughter date. The time
        // is cut off because quotas are stored by whole days.
        const bool dataDigitacao = compra.FieldByName(QStringLiteral("COTA_ABATE_DATA_DIGITACAO")).AsInteger() != 0;
        const QDateTime dataCota(campoOrdem(dataDigitacao ? "Data" : "Data Abate").AsDateTime().date(), QTime(0, 0));
        // Several quotas may exist for one day; the one with the highest id applies. If there is
        // none, "precos" keeps its default state and the rule function decides what that means.
        const Consulta cota(
            {QStringLiteral("SELECT /*PRG# 3362*/ I.PRECO_AVISTA, I.PRECO_APRAZO"),
             QStringLiteral("  FROM ORBEX_PEC.COTA_COMPRA_GADO C"),
             QStringLiteral("  JOIN ORBEX_PEC.ITEM_COTA_COMPRA_GADO I ON I.ID_COTA_COMPRA_GADO = C.ID_COTA_COMPRA_GADO"),
             QStringLiteral(" WHERE C.DATA = :DATA AND C.CODIGO_EMPRESA = :EMPRESA"),
             QStringLiteral("   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO AND I.UF = :UF"),
             QStringLiteral(" ORDER BY C.ID_COTA_COMPRA_GADO DESC"),
             QStringLiteral(" LIMIT 1")},
            {{"DATA", dataCota}, {"EMPRESA", empresa}, {"ID_ESPECIE_GADO", especie}, {"UF", campoOrdem("UF").Value()}});
        ordem_compra::CotaPreco precos;
        if (!cota.IsEmpty())
            precos = {true, cota.FieldByName(QStringLiteral("PRECO_AVISTA")).AsFloat(),
                      cota.FieldByName(QStringLiteral("PRECO_APRAZO")).AsFloat()};
        const QString forma = campoItem(item, "FORMA_PAGAMENTO").AsString();
        // A release counts only for the same order, species, payment form and day. Changing one of
        // them means the old release no longer applies. The newest one is used.
        const Consulta libera(
            {QStringLiteral("SELECT /*PRG# 3362*/ FORMA_PAGAMENTO, VALOR_ARROBA_LIBERADO"),
             QStringLiteral("  FROM ORBEX_PEC.LIBERACAO_COTA"),
             QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA AND ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
             QStringLiteral("   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO AND FORMA_PAGAMENTO = :FORMA_PAGAMENTO"),
             QStringLiteral("   AND DATA_VENCIMENTO = :DATA"),
             QStringLiteral(" ORDER BY ID_LIBERACAO_COTA DESC"),
             QStringLiteral(" LIMIT 1")},
            {{"EMPRESA", empresa}, {"ID_ORDEM_COMPRA_GADO", Ordem()}, {"ID_ESPECIE_GADO", especie},
             {"FORMA_PAGAMENTO", forma}, {"DATA", dataCota}});
        ordem_compra::LiberacaoPreco liberacao;
        if (!libera.IsEmpty())
            liberacao = {true, libera.FieldByName(QStringLiteral("FORMA_PAGAMENTO")).AsString(),
                         libera.FieldByName(QStringLiteral("VALOR_ARROBA_LIBERADO")).AsFloat()};
        const ordem_compra::SituacaoPreco r = ordem_compra::SituacaoPrecoCota(
            compra.FieldByName(QStringLiteral("VALIDAR_COTA_METODO")).AsString(), precos, liberacao, forma, valor);
        // A refusal ends the post with the rule's own message; otherwise its situation is stored.
        if (r.recusado()) avisa(r.mensagem);
        campoItem(item, "SITUACAO").SetAsString(r.situacao);
    } else if (regime == 2) {
        const QVariant tabela = campoOrdem("id_preco_originacao").Value();
        const Consulta origem(
            {QStringLiteral("SELECT /*PRG# 3362*/ i.valor_base, i.valor_margem_negociacao"),
             QStringLiteral("  FROM orbex_pec.preco_originacao p"),
             QStringLiteral("  JOIN orbex_pec.preco_originacao_item i ON i.id_preco_originacao = p.id_preco_originacao"),
             QStringLiteral(" WHERE p.id_preco_originacao = :id_preco_originacao"),
             QStringLiteral("   AND i.id_especie_gado = :id_especie_gado")},
            {{"id_preco_originacao", tabela}, {"id_especie_gado", especie}});
        // An order under this rule needs its species in the chosen table; the message names both
        // so the user can see which one to correct.
        if (origem.IsEmpty()) {
            const QVariant descricao =
                BuscaCampo(QStringLiteral("ORBEX_PEC.PRECO_ORIGINACAO"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("ID_PRECO_ORIGINACAO"), {}, tabela);
            avisa(QStringLiteral("Atenção! Espécie ") + campoItem(item, "Código").AsString() + QLatin1Char('-') +
                  campoItem(item, "Espécie do Gado").AsString() +
                  QStringLiteral(" não localizada na Tabela de Preço Originação ") + db::VarToStr(tabela) +
                  QStringLiteral(" - ") + db::VarToStr(descricao));
        }
        const QString situacao = ordem_compra::SituacaoPrecoOriginacao(
            origem.FieldByName(QStringLiteral("VALOR_BASE")).AsFloat(),
            origem.FieldByName(QStringLiteral("VALOR_MARGEM_NEGOCIACAO")).AsFloat(), valor);
        // This rule has situations of its own, so the description comes from DescricaoSituacao and
        // the mapping below is skipped.
        campoItem(item, "SITUACAO").SetAsString(situacao);
        campoItem(item, "DESCRICAO_SITUACAO").SetAsString(ordem_compra::DescricaoSituacao(situacao));
    }
    if (regime != 2) {
        const QString s = campoItem(item, "SITUACAO").AsString();
        campoItem(item, "DESCRICAO_SITUACAO")
            .SetAsString(s == QLatin1String("O")   ? QStringLiteral("Ok")
                         : s == QLatin1String("L") ? QStringLiteral("Liberado")
                                                   : QStringLiteral("Ag. Liberação"));
    }
}

// Looks up how the advisor is paid. Without an advisor, or with one that has no commission type,
// the default result is returned. "utiliza" is 1 only when the method is 'P' and the kind of value
// is 'E', that is, when each species has its own percentage.
TComissaoEspecie TF_OrdemCompraDetalhe::ComissaoEspecie(const QString& codigoAssessor) {
    TComissaoEspecie r;
    if (codigoAssessor.trimmed().isEmpty()) return r;
    const Consulta q(
        {QStringLiteral("SELECT /*PRG# 3362*/ t.id_tipo_comissao, t.metodo_calculo, t.tipo_valor_percentual,"),
         QStringLiteral("       t.alterar_aliquota_negociacao"),
         QStringLiteral("  FROM orbex_pec.tipo_comissao t"),
         QStringLiteral("  JOIN orbex_pec.assessor_pecuario a ON a.id_tipo_comissao = t.id_tipo_comissao"),
         QStringLiteral("  JOIN orbex_ven.entidade e ON e.id_entidade = a.id_entidade"),
         QStringLiteral(" WHERE e.codigo_entidade = :codigo_entidade")},
        {{"codigo_entidade", codigoAssessor.trimmed().toLongLong()}});
    if (q.IsEmpty()) return r;
    r.idEspecieComissao = static_cast<int>(q.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).AsInteger());
    r.utiliza = q.FieldByName(QStringLiteral("METODO_CALCULO")).AsString() == QLatin1String("P") &&
                        q.FieldByName(QStringLiteral("TIPO_VALOR_PERCENTUAL")).AsString() == QLatin1String("E")
                    ? 1
                    : 0;
    r.permite_alterar_aliquota = static_cast<int>(q.FieldByName(QStringLiteral("ALTERAR_ALIQUOTA_NEGOCIACAO")).AsInteger());
    return r;
}

// A missing rate raises an error instead of counting as 0, so an item is not saved with no
// commission by oversight. The message names the commission type to be completed.
double TF_OrdemCompraDetalhe::aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado) {
    const Consulta q({QStringLiteral("SELECT /*PRG# 3362*/ aliquota_comissao FROM orbex_pec.tipo_comissao_especie"),
                                  QStringLiteral(" WHERE id_tipo_comissao = :id_tipo_comissao AND id_especie_gado = :id_especie_gado")},
                                 {{"id_tipo_comissao", idTipoComissao}, {"id_especie_gado", idEspecieGado}});
    if (q.IsEmpty())
        throw std::runtime_error(
            QStringLiteral("Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos "
                           "itens no Tipo de Comissão [%1]")
                .arg(idTipoComissao)
                .toStdString());
    return q.FieldByName(QStringLiteral("ALIQUOTA_COMISSAO")).AsFloat();
}

// Recomputes the order's totals from the stored items, so the items must be saved first. Ten head
// of average weight 18 at 250 add 10 * 18 * 250 = 45000 to the total value. Tax amounts use the
// state's reference price, or the item's own when the state has none.
void TF_OrdemCompraDetalhe::CalculaTotais() {
    // Rounding is done per group of rates, and the outer sum adds the groups. A reference total of
    // 30000 with ICMS of 12 percent and a DESCONTO_ICMS of 50 gives 30000 * 0.12 * 0.5 = 1800; a
    // DESCONTO_ICMS of 0 leaves the full 3600. A species without a price row for the state adds no
    // ICMS.
    const Consulta q(
        {QStringLiteral("SELECT /*PRG# 3362*/ SUM(T.VALOR_TOTAL) VALOR_TOTAL, SUM(T.TOTAL_PAUTA) TOTAL_PAUTA,"),
         QStringLiteral("       SUM(T.CABECA) CABECA, SUM(T.VALOR_ICMS) VALOR_ICMS, SUM(T.VALOR_FUNRURAL) VALOR_FUNRURAL"),
         QStringLiteral("  FROM (SELECT SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE) VALOR_TOTAL,"),
         QStringLiteral("               SUM(I.QUANTIDADE * NVL(P.VALOR, NVL(I.VALOR_PAUTA, 0))) TOTAL_PAUTA,"),
         QStringLiteral("               SUM(I.QUANTIDADE) CABECA,"),
         QStringLiteral("               NVL(ROUND(SUM(I.QUANTIDADE * NVL(P.VALOR, NVL(I.VALOR_PAUTA, 0))) * E.ALIQUOTA_ICMS_GADO / 100"),
         QStringLiteral("                         * CASE WHEN P.DESCONTO_ICMS = 0 THEN 1 ELSE P.DESCONTO_ICMS / 100 END, 2), 0)"),
         QStringLiteral("                 VALOR_ICMS,"),
         QStringLiteral("               ROUND(SUM(I.QUANTIDADE * NVL(P.VALOR, NVL(I.VALOR_PAUTA, 0))) * PR.ALIQUOTA_FUNRURAL / 100, 2)"),
         QStringLiteral("                 VALOR_FUNRURAL"),
         QStringLiteral("          FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
         QStringLiteral("          JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = I.ID_ORDEM_COMPRA_GADO"),
         QStringLiteral("          LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"),
         QStringLiteral("          LEFT JOIN ORBEX_FIN.CEP CE ON CE.CEP = PR.CEP"),
         QStringLiteral("          LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
         QStringLiteral("          LEFT JOIN ORBEX_MAT.ESTADO E ON E.UF = CI.UF"),
         QStringLiteral("          LEFT JOIN ORBEX_PEC.PAUTA_COMPRA_GADO P ON P.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND P.UF = CI.UF"),
         QStringLiteral("         WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
         QStringLiteral("         GROUP BY E.ALIQUOTA_ICMS_GADO, PR.ALIQUOTA_FUNRURAL, P.DESCONTO_ICMS) T")},
        {{"ID_ORDEM_COMPRA_GADO", Ordem()}});
    EditaOrdem();
    // The rates are set to 0 and the amounts written as computed, because one order can mix groups
    // with different rates.
    campoOrdem("ALIQUOTA_FUNRURAL").SetAsFloat(0);
    campoOrdem("VALOR_FUNRURAL").SetAsFloat(q.FieldByName(QStringLiteral("VALOR_FUNRURAL")).AsFloat());
    campoOrdem("ALIQUOTA_ICMS").SetAsFloat(0);
    campoOrdem("REDUCAO_ICMS").SetAsFloat(0);
    campoOrdem("VALOR_ICMS").SetAsFloat(q.FieldByName(QStringLiteral("VALOR_ICMS")).AsFloat());
    campoOrdem("Valor Total").SetAsFloat(q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
    campoOrdem("CABECA").SetAsFloat(q.FieldByName(QStringLiteral("CABECA")).AsFloat());
    campoOrdem("TOTAL_PAUTA").SetAsFloat(q.FieldByName(QStringLiteral("TOTAL_PAUTA")).AsFloat());
}

void TF_OrdemCompraDetalhe::InsereTabelasDescontoEspecie(const QVariant& ordem, const QVariant& especie,
                                                        const QVariant& empresa) {
    // Runs in the caller's transaction (the item's save): a refused or failed save
    // leaves no link behind.
    executa({QStringLiteral("INSERT /*PRG# 3362*/ INTO ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO"),
             QStringLiteral("  (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO,"),
             QStringLiteral("   DATA_CRIACAO, USUARIO_CRIACAO)"),
             QStringLiteral("SELECT NEXTVAL('ORBEX_PEC.SQ_ORDEM_COMPRA_TABELA_DESCONT'), T.ID_TABELA_DESCONTO,"),
             QStringLiteral("       :ID_ORDEM_COMPRA_GADO, T.PERCENTUAL_DESCONTO, SYSDATE(), USER"),
             QStringLiteral("  FROM ORBEX_PEC.TABELA_DESCONTO T"),
             QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM"),
             QStringLiteral(" WHERE T.CODIGO_EMPRESA = :EMPRESA AND C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
             QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO O"),
             QStringLiteral("                    WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
             QStringLiteral("                      AND O.ID_TABELA_DESCONTO = T.ID_TABELA_DESCONTO)"),
             QStringLiteral(" ORDER BY T.ID_TABELA_DESCONTO")},
            {{"ID_ORDEM_COMPRA_GADO", ordem}, {"EMPRESA", empresa}, {"ID_ESPECIE_GADO", especie}});
}

// Called before the item itself is deleted or changed, so the item is excluded from the search for
// others of the same species.
void TF_OrdemCompraDetalhe::RemoveTabelasDescontoEspecie(const QVariant& item, const QVariant& ordem, const QVariant& especie,
                                                        const QVariant& empresa) {
    const Consulta usada(
        {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
         QStringLiteral(" WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
         QStringLiteral("   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
         QStringLiteral("   AND I.ID_ITEM_ORDEM_COMPRA_GADO <> :ID_ITEM_ORDEM_COMPRA_GADO")},
        {{"ID_ORDEM_COMPRA_GADO", ordem}, {"ID_ESPECIE_GADO", especie}, {"ID_ITEM_ORDEM_COMPRA_GADO", item}});
    // Another item still needs the species' tables, so they remain linked.
    if (!usada.IsEmpty()) return;
    executa({QStringLiteral("DELETE /*PRG# 3362*/ FROM ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO O"),
             QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
             QStringLiteral("   AND O.ID_TABELA_DESCONTO IN (SELECT T.ID_TABELA_DESCONTO FROM ORBEX_PEC.TABELA_DESCONTO T"),
             QStringLiteral("        JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM"),
             QStringLiteral("       WHERE T.CODIGO_EMPRESA = :EMPRESA AND C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)")},
            {{"ID_ORDEM_COMPRA_GADO", ordem}, {"EMPRESA", empresa}, {"ID_ESPECIE_GADO", especie}});
}

// The stored species is used and not the one on the screen, since it is the stored one whose
// tables were linked. Without the discount control there are no links to remove.
void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforeDelete(db::DataSet& d) {
    if (!parametroCompraLigado("CONTROLE_DESCONTO")) return;
    RemoveTabelasDescontoEspecie(campoItem(d, "ID_ITEM_ORDEM_COMPRA_GADO").Value(), Ordem(), campoItem(d, "Código").OldValue(),
                                 campoOrdem("Empresa").Value());
}

// Read for the company of the session, not for the order's, and off when that company has no
// parameter row.
bool TF_OrdemCompraDetalhe::AgruparPorIdade() {
    const Consulta q({QStringLiteral("SELECT /*PRG# 3362*/ ACERTO_POR_IDADE_ANIMAL FROM ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
                                  QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                                 {{"CODIGO_EMPRESA", EmpresaAtual()}});
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("ACERTO_POR_IDADE_ANIMAL")).AsInteger() == 1;
}

// Label and edit follow the same flag, so neither is seen without the other.
void TF_OrdemCompraDetalhe::DigitaValorComissao() {
    Label27->SetVisible(digita_comissao);
    DBE_Comissao->SetVisible(digita_comissao);
}

// Does nothing while the edit is hidden. When locked it is also coloured like the surface, so the
// user can see it takes no input.
void TF_OrdemCompraDetalhe::HabilitaValorComissao(bool habilita) {
    if (!DBE_Comissao->Visible()) return;
    DBE_Comissao->SetEnabled(habilita);
    DBE_Comissao->SetColor(habilita ? ui::clWindow : ui::clMenu);
}

// Shows the commission column when the advisor's type needs it and, after a change of advisor,
// gives each item the new rate. The items are rewritten only in a closed order under modification,
// or while the negotiation is open and the species check is off.
void TF_OrdemCompraDetalhe::RecalculaComissaoItens() {
    const TComissaoEspecie comissao = ComissaoEspecie(campoOrdem("Código Assessor").AsString());
    if (ui::TColumn* c = DBGrid13->ColumnByField(QStringLiteral("ALIQUOTA_COMISSAO"))) c->SetVisible(comissao.utiliza == 1);
    const bool emModificacao =
        campoOrdem("Situação").AsString() == QLatin1String("FE") && campoOrdem("ID_MODIFICA_OC").AsFloat() > 0;
    const bool negociacaoAberta = habilitaBotaoInclui() && !Ligado(Q_Parametros, "VALIDAR_ESPECIE_NEGOCIADA_OC");
    if (!emModificacao && !negociacaoAberta) return;
    const qint64 codigo = campoOrdem("Código Assessor").AsInteger();
    // Nothing to do for the same advisor. FormShow relies on this: it stores the current code just
    // before calling, so opening an order rewrites nothing.
    if (codigo == vAssessorAnterior) return;
    if (!Q_Item_Ordem_Compra_Gado.Active()) AtivaQuery();
    if (Q_Item_Ordem_Compra_Gado.IsEmpty()) return;
    // The new code is noted before the loop, so a further call for the same advisor returns at the
    // test above.
    vAssessorAnterior = codigo;
    db::Query& item = Q_Item_Ordem_Compra_Gado;
    for (item.First(); !item.Eof(); item.Next()) {
        // Each item is saved as the item dialog saves it: its discount-table links and
        // its row commit together or not at all.
        item.Edit();
        // An advisor whose type does not work by species sets the rates to 0, so no percentage of
        // the previous advisor remains.
        campoItem(item, "ALIQUOTA_COMISSAO")
            .SetAsFloat(comissao.utiliza == 1
                            ? aliquotaComissaoEspecie(comissao.idEspecieComissao, static_cast<int>(campoItem(item, "Código").AsInteger()))
                            : 0);
        forms::GravaEmTransacao(item, [] {}, [] {});
    }
}

// Blocks item changes once a lot has been closed, if the company validates the negotiated species.
// Both the closing date and the closing user must be filled in for a lot to count as closed. It
// shows its own message, so callers just return.
bool TF_OrdemCompraDetalhe::validarLoteEncerradoComNegociacaoOC() {
    if (!Ligado(Q_Parametros, "VALIDAR_ESPECIE_NEGOCIADA_OC")) return true;
    const Consulta q({QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.LOTE_ABATE"),
                                  QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                                  QStringLiteral("   AND DATA_ENCERRAMENTO IS NOT NULL AND USUARIO_ENCERRAMENTO IS NOT NULL")},
                                 {{"ID_ORDEM_COMPRA_GADO", Ordem()}});
    if (q.IsEmpty()) return true;
    ui::MessageBox(QStringLiteral("Atenção!! O Lote já foi encerrado."), QStringLiteral("Atenção"), ui::MB_ICONWARNING | ui::MB_OK);
    return false;
}

// An item refers to the order by its number, so the order is written first. When it is not being
// edited there is nothing to write. The payment terms are reopened on request, because the save
// may have come before they had an order to belong to.
void TF_OrdemCompraDetalhe::GravaOrdemAntesDoItem(bool reabreFormaPagamento) {
    db::Query& ordem = listaOrdem();
    if (!emEdicaoOuInclusao(ordem)) return;
    Grava();
    ordem.Edit();
    if (reabreFormaPagamento) AbreFormaPagamento();
}

// Describes the current item for the audit log, for example "Espécie: Boi - Quantidade: 20 - Peso:
// 18 - Valor: 250". It is called before the dialog opens, so the entry holds the values as they
// stood before the change or deletion.
void TF_OrdemCompraDetalhe::AuditaItem(const QString& acao) {
    db::Query& item = Q_Item_Ordem_Compra_Gado;
    Auditoria = QStringLiteral("Espécie: ") + item.FieldByName(QStringLiteral("Espécie do Gado")).AsString() +
                QStringLiteral(" - Quantidade: ") + db::FloatToStr(item.FieldByName(QStringLiteral("Quantidade")).AsFloat()) +
                QStringLiteral(" - Peso: ") + db::FloatToStr(item.FieldByName(QStringLiteral("Média de Peso")).AsFloat()) +
                QStringLiteral(" - Valor: ") + db::FloatToStr(item.FieldByName(QStringLiteral("Valor Arroba")).AsFloat());
    GravaLogAuditoria(Auditoria, acao, QStringLiteral("F_OrdemCompraItens"));
}

namespace {

// The item dialog for one operation, released afterwards also when it fails.
template <typename Operacao>
void comDialogoItem(QWidget* dono, Operacao operacao) {
    // The caller passes what to do with the dialog; creation and release stay here, so the three
    // item buttons cannot leave one behind.
    auto* dialogo = ui::Create<TF_OrdemCompraItens>(dono);
    try {
        operacao(*dialogo);
    } catch (...) {
        dialogo->Free();
        throw;
    }
    dialogo->Free();
}

}  // namespace

// The tests run from left to right and stop at the first that fails, so later messages do not
// appear after an earlier refusal. The button's state is tested too, since the menu entry calls
// this method directly.
void TF_OrdemCompraDetalhe::SpeedButton6Click(ui::TObject*) {
    if (!F_OrdemCompra->VerificaSituacao(true) || !SpeedButton6->Enabled() || !validarLoteEncerradoComNegociacaoOC()) return;
    GravaOrdemAntesDoItem(true);
    comDialogoItem(this, [this](TF_OrdemCompraItens& d) { d.NovoRegistro(Q_Item_Ordem_Compra_Gado); });
    // A saved item can change the discount tables, the advances and the totals, so the three are
    // renewed after each item operation. The totals come from the database and therefore follow
    // the dialog.
    AbreTabelaDesconto();
    Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton11Click(ui::TObject*) {
    if (!Q_Item_Ordem_Compra_Gado.Active() || Q_Item_Ordem_Compra_Gado.IsEmpty()) return;
    AuditaItem(QStringLiteral("update"));
    if (!SpeedButton11->Enabled() || !validarLoteEncerradoComNegociacaoOC()) return;
    GravaOrdemAntesDoItem(true);
    // When adding is locked, or the negotiation still lets items be included, a change needs the
    // login of a user allowed to alter agreed values. A refusal aborts before the dialog opens.
    if (!SpeedButton6->Enabled() || habilitaBotaoInclui()) ValidaAlteracaoNegociacao();
    comDialogoItem(this, [this](TF_OrdemCompraItens& d) { d.AlteraRegistro(Q_Item_Ordem_Compra_Gado); });
    AbreTabelaDesconto();
    Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton13Click(ui::TObject*) {
    if (!F_OrdemCompra->VerificaSituacao(true)) return;
    if (!Q_Item_Ordem_Compra_Gado.Active() || Q_Item_Ordem_Compra_Gado.IsEmpty()) return;
    AuditaItem(QStringLiteral("delete"));
    if (!SpeedButton13->Enabled() || !validarLoteEncerradoComNegociacaoOC()) return;
    // Deleting does not need the payment terms, so they are not reopened, unlike when adding or
    // changing.
    GravaOrdemAntesDoItem(false);
    comDialogoItem(this, [this](TF_OrdemCompraItens& d) { d.ExcluiRegistro(Q_Item_Ordem_Compra_Gado, true, 0); });
    AbreTabelaDesconto();
    Ativa_Adiantamento();
    CalculaTotais();
}

// ---- Payment terms ---------------------------------------------------------------------

namespace {

// Goes through the editor's global, so it can be used from plain functions; the payment query must
// be open.
db::Field& campoForma(const char* nome) {
    return F_OrdemCompraDetalhe->Q_Forma_Pagamento.FieldByName(QString::fromUtf8(nome));
}

// The time is dropped, as due dates are compared by whole days.
QDate dataAbate() { return campoOrdem("Data Abate").AsDateTime().date(); }

}  // namespace

// Sets up the payment terms, edited directly in the grid. The checks are spread over two places:
// leaving a column checks that column and moves on to the next, and the post checks the whole
// line. Changes reach the database at each post, not with the order.
void TF_OrdemCompraDetalhe::CriaFormaPagamento() {
    db::Query& q = Q_Forma_Pagamento;
    q.Name = QStringLiteral("Q_Forma_Pagamento");
    q.CachedUpdates = true;
    q.UpdateObject = &UpdForma_Pagamento;
    // DIAS is kept on the line as well: the billing dates each installment by it.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ FP.CODIGO_FORMA_PAGAMENTO \"Código\", F.DESCRICAO \"Descrição\", FP.DATA \"Data\","),
        QStringLiteral("       FP.PORCENTAGEM \"Percentual\", FP.ID_FORMA_PAGAMENTO_ORDEM_COMPRA ID_FORMA_PAGAMEN_ORDEM_COMPRA,"),
        QStringLiteral("       FP.ID_ORDEM_COMPRA_GADO, FP.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE ESPECIE_TITULO,"),
        QStringLiteral("       FP.FORMA_PAGAMENTO, F.DIAS,"),
        QStringLiteral("       DECODE(FP.FORMA_PAGAMENTO, 'VI', 'A Vista', 'PR', 'A Prazo') DESCRICAO_FORMA_PAGAMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA FP"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = FP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE FP.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY FP.ID_FORMA_PAGAMENTO_ORDEM_COMPRA"),
    };
    // The key column is longer than the name the query gives it, so the parameter uses the
    // shortened one. The three statements and the query must keep the same spelling.
    UpdForma_Pagamento.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 3362*/ INTO ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral("  (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("   DATA, PORCENTAGEM, FORMA_PAGAMENTO, DIAS)"),
        QStringLiteral("VALUES (:ID_FORMA_PAGAMEN_ORDEM_COMPRA, :ID_ORDEM_COMPRA_GADO, :\"Código\", :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("   :\"Data\", :\"Percentual\", :FORMA_PAGAMENTO, :DIAS)"),
    };
    UpdForma_Pagamento.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral("   SET ID_FORMA_PAGAMENTO_ORDEM_COMPRA = :ID_FORMA_PAGAMEN_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       CODIGO_FORMA_PAGAMENTO = :\"Código\", SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("       DATA = :\"Data\", PORCENTAGEM = :\"Percentual\", FORMA_PAGAMENTO = :FORMA_PAGAMENTO, DIAS = :DIAS"),
        QStringLiteral(" WHERE ID_FORMA_PAGAMENTO_ORDEM_COMPRA = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
    };
    UpdForma_Pagamento.DeleteSQL = {
        QStringLiteral("DELETE /*PRG# 3362*/ FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral(" WHERE ID_FORMA_PAGAMENTO_ORDEM_COMPRA = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
    };
    Q_Porcentagem.Name = QStringLiteral("Q_Porcentagem");
    // Sums what is stored for the order, so the line being typed is not in it when new, and counts
    // with its old percentage when changed.
    Q_Porcentagem.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ NVL(SUM(PORCENTAGEM), 0) PORCENTAGEM"),
        QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    q.BeforeInsert = [this](db::DataSet& d) { Q_Forma_PagamentoBeforeInsert(d); };
    q.AfterInsert = [this](db::DataSet& d) { Q_Forma_PagamentoAfterInsert(d); };
    q.BeforePost = [this](db::DataSet& d) { Q_Forma_PagamentoBeforePost(d); };
    q.AfterPost = [this](db::DataSet& d) { Q_Forma_PagamentoAfterPost(d); };
    q.AfterOpen = [this](db::DataSet& d) { Q_Forma_PagamentoAfterOpen(d); };

    DBGrid14->SetDataSource(&DS_Forma_Pagamento);
    DBGrid14->AddColumn(QStringLiteral("Código"), {}, 44);
    DBGrid14->AddColumn(QStringLiteral("Descrição"), {}, 72)->SetReadOnly(true);
    DBGrid14->AddColumn(QStringLiteral("DESCRICAO_FORMA_PAGAMENTO"), QStringLiteral("Forma Pag."), 60);
    DBGrid14->AddColumn(QStringLiteral("ESPECIE_TITULO"), QStringLiteral("Espécie"), 46);
    // Locked at first: the due date is derived from the payment form and opens for typing once a
    // form's code has been accepted in DBGrid14ColExit.
    DBGrid14->AddColumn(QStringLiteral("Data"), {}, 68)->SetReadOnly(true);
    DBGrid14->AddColumn(QStringLiteral("Percentual"), {}, 62);
    DBGrid14->OnEnter = [this](ui::TObject* s) { DBGrid14Enter(s); };
    DBGrid14->OnColEnter = [this](ui::TObject* s) { DBGrid14ColEnter(s); };
    DBGrid14->OnColExit = [this](ui::TObject* s) { DBGrid14ColExit(s); };
    DBGrid14->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBGrid14KeyDown(s, k, sh); };
    DBGrid14->OnKeyPress = [this](ui::TObject* s, QChar& k) { DBGrid14KeyPress(s, k); };
    SpeedButton15->OnClick = [this](ui::TObject* s) { SpeedButton15Click(s); };
    SpeedButton16->OnClick = [this](ui::TObject* s) { SpeedButton16Click(s); };
    AdicionaFormaPagamento1->OnClick = [this](ui::TObject* s) { SpeedButton15Click(s); };
    ExcluiFormaPagamento1->OnClick = [this](ui::TObject* s) { SpeedButton16Click(s); };
}

// Also the way to refresh the list after a post, when the joined descriptions have to be read
// again.
void TF_OrdemCompraDetalhe::AbreFormaPagamento() {
    Q_Forma_Pagamento.Close();
    Q_Forma_Pagamento.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_Forma_Pagamento.Open();
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterOpen(db::DataSet& d) {
    d.FieldByName(QStringLiteral("Percentual")).DisplayFormat = QStringLiteral("##,###,##0.00%");
    d.FieldByName(QStringLiteral("Data")).EditMask = QStringLiteral("##/##/####");
}

// An empty name means that no column is selected; it equals none of the names the handlers compare
// with, so they do nothing.
QString TF_OrdemCompraDetalhe::ColunaFormaPagamento() const {
    const ui::TColumn* coluna = DBGrid14->SelectedColumn();
    return coluna != nullptr ? coluna->FieldName() : QString();
}

// A field without a column leaves the selection where it is.
void TF_OrdemCompraDetalhe::SelecionaColunaFormaPagamento(const QString& campo) {
    if (ui::TColumn* coluna = DBGrid14->ColumnByField(campo)) DBGrid14->SetSelectedIndex(coluna->Index());
}

// The billing's read-only grid never starts an edit: an untouched line is not posted
// again at the close, with checks that may have changed since it was written.
bool TF_OrdemCompraDetalhe::FormaPagamentoEditavel() const {
    return !DBGrid14->ReadOnly() && Q_Forma_Pagamento.Active();
}

// Starts a new payment term. A new order has to be stored first, because the term refers to it;
// the terms are then reopened under the order's number.
void TF_OrdemCompraDetalhe::SpeedButton15Click(ui::TObject*) {
    // The menu entry follows its button: nothing while the terms are locked.
    if (!SpeedButton15->Enabled()) return;
    DBGrid14->SetReadOnly(false);
    if (!F_OrdemCompra->VerificaSituacao(false)) return;
    db::Query& ordem = listaOrdem();
    if (ordem.State() == db::DataSetState::Insert) {
        Grava();
        ordem.Edit();
        AbreFormaPagamento();
    }
    // Raised again in case the last post had lowered it, so that the new line is checked from its
    // first column.
    forma_pagamento = true;
    Q_Forma_Pagamento.Append();
    if (DBGrid14->CanFocus()) DBGrid14->SetFocus();
    SelecionaColunaFormaPagamento(QStringLiteral("Código"));
}

// The deletion goes to the database at once, and the advances, which depend on the terms, are read
// again.
void TF_OrdemCompraDetalhe::SpeedButton16Click(ui::TObject*) {
    if (!SpeedButton16->Enabled()) return;
    if (!F_OrdemCompra->VerificaSituacao(false)) return;
    db::Query& q = Q_Forma_Pagamento;
    if (!q.Active() || q.IsEmpty()) return;
    q.Delete();
    q.ApplyUpdates();
    q.CommitUpdates();
    Ativa_Adiantamento();
}

// Entering the grid puts the line into edit and starts at the code, the column from which the
// others are filled.
void TF_OrdemCompraDetalhe::DBGrid14Enter(ui::TObject*) {
    if (!FormaPagamentoEditavel()) return;
    Q_Forma_Pagamento.Edit();
    SelecionaColunaFormaPagamento(QStringLiteral("Código"));
}

void TF_OrdemCompraDetalhe::DBGrid14ColEnter(ui::TObject*) {
    if (!FormaPagamentoEditavel()) return;
    Q_Forma_Pagamento.Edit();
    // Kept for the sum check at the post: a stored line's old percentage is already part of the
    // stored sum and has to be taken out of it.
    percentual_anterior = campoForma("Percentual").AsFloat();
}

// Acts on the column being left and leads the user through the line: code, form, title kind, date,
// percentage. Leaving the percentage posts the line. The flag tested here is down right after a
// post made from the percentage column, which keeps the same line from being posted twice.
void TF_OrdemCompraDetalhe::DBGrid14ColExit(ui::TObject*) {
    db::Query& q = Q_Forma_Pagamento;
    if (forma_pagamento && q.Active() && emEdicaoOuInclusao(q)) {
        const QString coluna = ColunaFormaPagamento();
        if (coluna == QLatin1String("Percentual")) {
            q.Post();
            SelecionaColunaFormaPagamento(QStringLiteral("Código"));
        } else if (coluna == QLatin1String("ESPECIE_TITULO")) {
            const QString codigo = campoForma("ESPECIE_TITULO").AsString().trimmed();
            // 0 stands both for an empty code and for one not found, so a single test below
            // handles the two cases.
            QVariant chave = 0;
            if (!codigo.isEmpty()) {
                chave = BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                   QStringLiteral("CODIGO_ESPECIE"), {}, codigo);
                if (chave.isNull()) chave = 0;
            }
            campoForma("SEQUENCIAL_ESPECIE_TITULO").SetValue(chave);
            if (chave.toDouble() == 0) {
                ui::MessageDlg(QStringLiteral("Atenção, Espécie é um campo necessário"), ui::MsgDlgType::Warning, ui::mbOK);
                SelecionaColunaFormaPagamento(QStringLiteral("ESPECIE_TITULO"));
                db::Abort();
            }
            // Written back from the register, so the line shows the code as it is spelled there.
            campoForma("ESPECIE_TITULO")
                .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                     QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), {}, chave));
            SelecionaColunaFormaPagamento(QStringLiteral("Data"));
        } else if (coluna == QStringLiteral("Código") && !campoForma("Código").IsNull()) {
            const Consulta forma({QStringLiteral("SELECT /*PRG# 3362*/ DESCRICAO, TIPO, DIAS FROM ORBEX_MAT.FORMA_PAGAMENTO"),
                                  QStringLiteral(" WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO")},
                                 {{"CODIGO_FORMA_PAGAMENTO", campoForma("Código").Value()}});
            // A code of no form would be written as a term nothing can pay.
            if (forma.IsEmpty()) avisa(QStringLiteral("Atenção: Forma de Pagamento não cadastrada!"));
            // Read before DIAS is overwritten, because the decision about the due date needs the
            // days of the form chosen before.
            const QVariant diasAnteriores = campoForma("DIAS").Value();
            const QVariant dias = forma.FieldByName(QStringLiteral("DIAS")).Value();
            const QString tipo = forma.FieldByName(QStringLiteral("TIPO")).AsString();
            campoForma("Descrição").SetValue(forma.FieldByName(QStringLiteral("DESCRICAO")).Value());
            campoForma("FORMA_PAGAMENTO").SetAsString(tipo);
            campoForma("DIAS").SetValue(dias);
            campoForma("DESCRICAO_FORMA_PAGAMENTO").SetAsString(ordem_compra::DescricaoFormaPagamento(tipo));
            DBGrid14->ColumnByField(QStringLiteral("Data"))->SetReadOnly(false);
            // The due date is derived from the slaughter date and the form's days, but only when
            // RecalculaVencimento, given the present date and the old and new days, says so. This
            // leaves room for a date the user typed.
            if (ordem_compra::RecalculaVencimento(campoForma("Data").Value(), diasAnteriores, dias))
                campoForma("Data").SetAsDateTime(
                    QDateTime(ordem_compra::VencimentoPorDias(dataAbate(), static_cast<int>(dias.toDouble())), QTime(0, 0)));
            SelecionaColunaFormaPagamento(QStringLiteral("DESCRICAO_FORMA_PAGAMENTO"));
        } else if (coluna == QLatin1String("Data")) {
            const db::Field& data = campoForma("Data");
            // A payment may fall on the slaughter date itself but not before it. The post repeats
            // the test, since the slaughter date can change after the column was left.
            if (!data.IsNull() && data.AsDateTime().date() < dataAbate())
                avisa(QStringLiteral("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
        }
    }
    // Raised whatever happened above, so the pass that was skipped after a post is skipped once
    // only.
    forma_pagamento = true;
}

// F3 opens the search of the column it is pressed in, and the column's exit code is then run to
// fill in what follows from the choice. Nothing happens unless the line is being edited.
void TF_OrdemCompraDetalhe::DBGrid14KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    db::Query& q = Q_Forma_Pagamento;
    if (!q.Active() || !emEdicaoOuInclusao(q)) return;
    const QString coluna = ColunaFormaPagamento();
    if (Key == ui::VK_F3 && coluna == QStringLiteral("Código")) {
        const QVariant codigo = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT /*PRG# 3362*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO \"Descrição\" FROM ORBEX_MAT.FORMA_PAGAMENTO"),
            1, 2, 1, pgSingle);
        if (codigo.isNull()) return;
        campoForma("Código").SetValue(codigo);
        DBGrid14ColExit(DBGrid14);
    } else if (Key == ui::VK_F3 && coluna == QLatin1String("ESPECIE_TITULO")) {
        const QVariant chave = F_PesquisaGlobal5->Open(
            QStringLiteral(" SELECT /*PRG# 3362*/ SEQUENCIAL_ESPECIE_TITULO \"Código\", CODIGO_ESPECIE \"Sigla\", DESCRICAO \"Descrição\" "
                           "FROM ORBEX_FIN.ESPECIE_TITULO"),
            1, 2, 1, pgSingle);
        if (chave.isNull()) return;
        // The search returns the key and not the code shown, so the code is looked up before the
        // exit handler, which starts from the code, runs.
        campoForma("SEQUENCIAL_ESPECIE_TITULO").SetValue(chave);
        campoForma("ESPECIE_TITULO")
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                 QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), {}, chave));
        DBGrid14ColExit(DBGrid14);
    } else if (coluna == QLatin1String("DESCRICAO_FORMA_PAGAMENTO") && (Key == 'P' || Key == 'V')) {
        // The letter chooses the text; it is not typed into the cell over it.
        campoForma("DESCRICAO_FORMA_PAGAMENTO").SetAsString(Key == 'P' ? QStringLiteral("A Prazo") : QStringLiteral("A Vista"));
        // Setting the key to 0 marks it as used, so the grid does not treat it as typing.
        Key = 0;
    }
}

void TF_OrdemCompraDetalhe::DBGrid14KeyPress(ui::TObject*, QChar& Key) {
    // Covers the plain letters a to z; accented ones pass unchanged. Codes are compared as stored,
    // so they are typed in capitals.
    if (Key >= QLatin1Char('a') && Key <= QLatin1Char('z')) Key = Key.toUpper();
}

// An empty list is reopened before its first line is added; a list with lines is left alone, which
// also keeps their cached state.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforeInsert(db::DataSet& d) {
    if (!d.IsEmpty()) return;
    d.Close();
    d.Open();
}

// The key comes from the sequence and the order from the header, so a line can be written as soon
// as its own checks pass.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterInsert(db::DataSet&) {
    campoForma("ID_FORMA_PAGAMEN_ORDEM_COMPRA")
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_FORMA_PAGAMENTO_ORDEM_COMPRA")));
    campoForma("ID_ORDEM_COMPRA_GADO").SetValue(Ordem());
}

// The final check of a payment line. A refusal aborts the post and leaves the line in edit for
// correction, except when the lot is already settled: then the changes are dropped first.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforePost(db::DataSet& d) {
    // The current lot of the lots tab in a closed settlement: the line's changes go.
    if (LoteAtualFaturado()) {
        d.Cancel();
        db::Abort();
    }
    const QString coluna = ColunaFormaPagamento();
    // A post that comes while the form's column is selected is turned into a step to the title
    // kind, since the line is not complete at that point.
    if (coluna == QLatin1String("DESCRICAO_FORMA_PAGAMENTO")) {
        if (DBGrid14->CanFocus()) DBGrid14->SetFocus();
        SelecionaColunaFormaPagamento(QStringLiteral("ESPECIE_TITULO"));
        db::Abort();
    }
    // A line without a code skips the percentage rules; if its percentage is empty as well, the
    // after-post handler discards it.
    if (!campoForma("Código").IsNull()) {
        const db::Field& percentual = campoForma("Percentual");
        if (percentual.IsNull() || percentual.AsFloat() <= 0) avisa(QStringLiteral("Atenção, Percentual é um campo necessário"));
        if (percentual.AsFloat() > 100) avisa(QStringLiteral("Soma do Percentual não deve ultrapassar 100%"));
        Q_Porcentagem.Close();
        Q_Porcentagem.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
        Q_Porcentagem.Open();
        // For a changed line the stored sum already holds the old percentage. With 60 and 40
        // stored and the 40 lowered to 30, the sum to judge is 100 - 40 + 30 = 90, not 130, which
        // is why the old value is passed along.
        if (ordem_compra::SomaPercentualUltrapassa(Q_Porcentagem.FieldByName(QStringLiteral("PORCENTAGEM")).AsFloat(),
                                                   percentual.AsFloat(), d.State() == db::DataSetState::Insert,
                                                   percentual_anterior))
            avisa(QStringLiteral("Soma do Percentual não deve ultrapassar 100%"));
    }
    // The user may have changed the form's text with the P or V key, so the stored type is derived
    // from it again, with the present type as the other input.
    campoForma("FORMA_PAGAMENTO")
        .SetAsString(ordem_compra::TipoFormaPagamento(campoForma("DESCRICAO_FORMA_PAGAMENTO").AsString(),
                                                      campoForma("FORMA_PAGAMENTO").AsString()));
    // A post from the percentage's column must not post again when that column is left.
    forma_pagamento = coluna != QLatin1String("Percentual");
    const db::Field& data = campoForma("Data");
    if (!data.IsNull() && data.AsDateTime().date() < dataAbate())
        avisa(QStringLiteral("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
    if (campoForma("ESPECIE_TITULO").AsString().trimmed().isEmpty()) avisa(QStringLiteral("Informe a espécie corretamente !"));
    if (DBGrid14->CanFocus()) DBGrid14->SetFocus();
    SelecionaColunaFormaPagamento(QStringLiteral("Código"));

    // The shortest term the line's accounting account allows.
    const QString tipo = campoForma("FORMA_PAGAMENTO").AsString();
    // A transfer purchase and a cash or term payment can each fall on a different account. Without
    // an account there is no minimum term to respect, and the line is accepted.
    const QVariant conta = ordem_compra::ContaEmpenhoLinha(
        campoOrdem("COMPRA_TRANSFERENCIA").AsFloat() == 1,
        BuscaCampo(QStringLiteral("ORBEX_PEC.PARAMETROS"), QStringLiteral("EMPENHO_TRANSFERENCIA"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, campoOrdem("Empresa").Value()),
        tipo, BuscaConfiguracao(QStringLiteral("EMPENHO_A_VISTA")), BuscaConfiguracao(QStringLiteral("EMPENHO_A_PRAZO")));
    if (conta.isNull()) return;
    // One row holds both the company's general minimum and, where the account has one, its own;
    // the left join keeps the general one when the account has none. MensagemPrazoMinimo weighs
    // them against the line's days, and an empty text means accepted.
    const Consulta prazo({QStringLiteral("SELECT /*PRG# 3362*/ P.DIAS_MINIMO_VENCIMENTO DIAS_PADRAO,"),
                          QStringLiteral("       PE.DIAS_MINIMO_VENCIMENTO DIAS_CONTA"),
                          QStringLiteral("  FROM ORBEX_FIN.PARAMETROS P"),
                          QStringLiteral("  LEFT JOIN ORBEX_FIN.PARAMETROS_EMPENHO PE"),
                          QStringLiteral("    ON PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PE.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
                          QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                         {{"CODIGO_EMPENHO", conta}, {"CODIGO_EMPRESA", campoOrdem("Empresa").Value()}});
    if (prazo.IsEmpty()) return;
    const QString motivo = ordem_compra::MensagemPrazoMinimo(conta, prazo.FieldByName(QStringLiteral("DIAS_PADRAO")).Value(),
                                                             prazo.FieldByName(QStringLiteral("DIAS_CONTA")).Value(),
                                                             campoForma("DIAS").AsFloat());
    if (motivo.isEmpty()) return;
    ui::MessageBox(QStringLiteral("A forma de pagamento nao será gravada!\r\n") + motivo, Caption(),
                   ui::MB_ICONERROR | ui::MB_OK);
    db::Abort();
}

// A line with neither code nor percentage was just an empty row of the grid and is dropped from
// the cache. The others are written at once. The list is then reopened, and the advances are
// renewed as they depend on the terms.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterPost(db::DataSet& d) {
    if (campoForma("Código").IsNull() && campoForma("Percentual").IsNull()) {
        d.CancelUpdates();
    } else {
        d.ApplyUpdates();
        d.CommitUpdates();
    }
    AbreFormaPagamento();
    Ativa_Adiantamento();
}

// ---- Discount tables -------------------------------------------------------------------

void TF_OrdemCompraDetalhe::CriaTabelaDesconto() {
    // Lists the discount tables linked to the order. An update is the only write statement, since
    // links are made and removed with the items by direct statements. The percentage belongs to
    // this link, so changing it here does not alter the general table.
    db::Query& q = Q_TabelaDesconto;
    q.Name = QStringLiteral("Q_TabelaDesconto");
    q.CachedUpdates = true;
    q.UpdateObject = &UDT_TabelaDesconto;
    // The company is shown with its code padded to two digits, so company 3 reads "03 - " followed
    // by its name. The inner joins leave out a link whose table lacks a classification, type or
    // quality.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ OT.ID_OC_TABELA_DESCONTO, OT.ID_ORDEM_COMPRA_GADO, OT.ID_TABELA_DESCONTO, T.CODIGO_EMPRESA,"),
        QStringLiteral("       LPAD(T.CODIGO_EMPRESA::TEXT, 2, '0') || ' - ' || EM.RAZAO_SOCIAL DESC_EMPRESA,"),
        QStringLiteral("       T.ID_CLASSIFICACAO_PESAGEM, C.DESCRICAO DESC_CLASSIFICACAO_PESAGEM, C.PESO_INICIAL, C.PESO_FINAL,"),
        QStringLiteral("       C.ID_ESPECIE_GADO, E.DESCRICAO DESC_ESPECIE_GADO, T.ID_TIPIFICACAO_GADO, TG.DESCRICAO DESC_TIPIFICACAO_GADO,"),
        QStringLiteral("       T.ID_QUALIDADE_CARCACA, Q.DESCRICAO DESC_QUALIDADE_CARCACA, OT.PERCENTUAL_DESCONTO,"),
        QStringLiteral("       OT.DATA_ALTERACAO, OT.USUARIO_ALTERACAO, OT.DATA_CRIACAO, OT.USUARIO_CRIACAO"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO OT"),
        QStringLiteral("  JOIN ORBEX_PEC.TABELA_DESCONTO T ON T.ID_TABELA_DESCONTO = OT.ID_TABELA_DESCONTO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = T.ID_QUALIDADE_CARCACA"),
        QStringLiteral(" WHERE OT.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY C.ID_ESPECIE_GADO, C.PESO_INICIAL, T.ID_TIPIFICACAO_GADO, T.ID_QUALIDADE_CARCACA"),
    };
    // The change's date and user are set by the database at the write and not taken from the
    // screen.
    UDT_TabelaDesconto.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO"),
        QStringLiteral("   SET PERCENTUAL_DESCONTO = :PERCENTUAL_DESCONTO, DATA_ALTERACAO = SYSDATE(), USUARIO_ALTERACAO = USER"),
        QStringLiteral(" WHERE ID_OC_TABELA_DESCONTO = :OLD_ID_OC_TABELA_DESCONTO"),
    };
    q.AfterOpen = [this](db::DataSet& d) { Q_TabelaDescontoAfterOpen(d); };

    tbvTabelaDesconto->SetDataSource(&DS_TabelaDesconto);
    tbvTabelaDesconto->AddColumn(QStringLiteral("DESC_ESPECIE_GADO"), QStringLiteral("Espécie"), 80);
    tbvTabelaDesconto->AddColumn(QStringLiteral("DESC_CLASSIFICACAO_PESAGEM"), QStringLiteral("Classificação"), 110);
    tbvTabelaDesconto->AddColumn(QStringLiteral("PESO_INICIAL"), QStringLiteral("Peso Inicial"), 70);
    tbvTabelaDesconto->AddColumn(QStringLiteral("PESO_FINAL"), QStringLiteral("Peso Final"), 70);
    tbvTabelaDesconto->AddColumn(QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("Tipificação"), 60);
    tbvTabelaDesconto->AddColumn(QStringLiteral("DESC_TIPIFICACAO_GADO"), QStringLiteral("Descrição Tipificação"), 120);
    tbvTabelaDesconto->AddColumn(QStringLiteral("DESC_QUALIDADE_CARCACA"), QStringLiteral("Qualidade"), 90);
    tbvTabelaDesconto->AddColumn(QStringLiteral("PERCENTUAL_DESCONTO"), QStringLiteral("% Desconto"), 70);
    tbvTabelaDesconto->AddColumn(QStringLiteral("DATA_ALTERACAO"), QStringLiteral("Data Alteração"), 110);
    tbvTabelaDesconto->AddColumn(QStringLiteral("USUARIO_ALTERACAO"), QStringLiteral("Usuário Alteração"), 100);
    tbvTabelaDesconto->AddColumn(QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação"), 110);
    tbvTabelaDesconto->AddColumn(QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Criação"), 100);
    tbvTabelaDesconto->OnDblClick = [this](ui::TObject* s) { tbvTabelaDescontoDblClick(s); };
    btnIncluirTabelaDesconto->OnClick = [this](ui::TObject* s) { btnIncluirTabelaDescontoClick(s); };
    btnAlterarTabelaDesconto->OnClick = [this](ui::TObject* s) { btnAlterarTabelaDescontoClick(s); };
}

// Without the discount control the query stays closed, so callers can ask for a refresh without
// testing the switch themselves.
void TF_OrdemCompraDetalhe::AbreTabelaDesconto() {
    if (!parametroCompraLigado("CONTROLE_DESCONTO")) return;
    Q_TabelaDesconto.Close();
    Q_TabelaDesconto.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_TabelaDesconto.Open();
}

// Percentages show two decimals and the weight limits three; like other field formats they are set
// again after each open.
void TF_OrdemCompraDetalhe::Q_TabelaDescontoAfterOpen(db::DataSet& d) {
    d.FieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    for (const char* c : {"PESO_INICIAL", "PESO_FINAL"})
        d.FieldByName(QString::fromUtf8(c)).DisplayFormat = QStringLiteral("##,###,##0.000");
}

// The button's state is tested because it carries the user's right to change discount tables. The
// list is reopened even if the dialog added nothing.
void TF_OrdemCompraDetalhe::btnIncluirTabelaDescontoClick(ui::TObject*) {
    if (!btnIncluirTabelaDesconto->Enabled()) return;
    auto* dialogo = ui::Create<TF_OrdemCompraDetalheInsereTabelaDesconto>(this);
    try {
        dialogo->ShowModal();
    } catch (...) {
        dialogo->Free();
        throw;
    }
    dialogo->Free();
    AbreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::btnAlterarTabelaDescontoClick(ui::TObject*) {
    if (!btnAlterarTabelaDesconto->Enabled()) return;
    if (!Q_TabelaDesconto.Active() || Q_TabelaDesconto.IsEmpty()) return;
    auto* editor = ui::Create<TF_TabelaDescontoDetalhe>(this);
    try {
        // The editor window can also save and go on to new rows; here it only changes the selected
        // link, so those two controls are hidden.
        editor->Grava1->SetVisible(false);
        editor->B_Novo->SetVisible(false);
        editor->AlteraRegistro(Q_TabelaDesconto);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
    // Reopening brings in the date and user that the database filled in at the write.
    AbreTabelaDesconto();
}

// A double click goes through the button's handler, so the right and the empty list are checked in
// the same way.
void TF_OrdemCompraDetalhe::tbvTabelaDescontoDblClick(ui::TObject* Sender) { btnAlterarTabelaDescontoClick(Sender); }
