#include "src/forms/C_DetalheAcertoFormaPagamento.h"

#include "platform/data/Errors.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

namespace {

// A key the search statement carries as a program-formatted integer (the search
// dialog takes no bound parameters); never typed text.
QString numeroSql(const QVariant& valor) {
    return valor.isNull() ? QStringLiteral("NULL") : QString::number(valor.toLongLong());
}

}  // namespace

TCF_DetalheAcertoFormaPagamento::TCF_DetalheAcertoFormaPagamento(QWidget* owner, const QString& name)
    : TF_DetailGrid5(owner, name) {
    SetClientSize(430, 236);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    auto rotulo = [w](const QString& nome, const QString& caption, int left, int top) {
        auto* l = new ui::TLabel(w, nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [w](const QString& nome, const QString& campo, int left, int top, int width) {
        auto* e = new ui::TDBEdit(w, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataField(campo);
        return e;
    };
    auto botao = [w](const QString& nome, int left, int top) {
        auto* b = new ui::TSpeedButton(w, nome);
        b->SetBounds(left, top, 23, 22);
        b->SetCaption(QStringLiteral("..."));
        b->SetHint(QStringLiteral("Pesquisa Forma Pagamento"));
        return b;
    };
    auto texto = [w](const QString& nome, int left, int top) {
        auto* t = new ui::TDBText(w, nome);
        t->SetAutoSize(false);
        t->SetBounds(left, top, 300, 16);
        t->SetFontColor(ui::clNavy);
        t->SetFontStyle(ui::fsBold);
        return t;
    };
    // Created in the tab order of the original: code, due date, species, percentage,
    // value, budget item.
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Forma Pagamento"), 8, 8);
    DBEdit1 = edit(QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_FORMA_PAGAMENTO"), 8, 22, 60);
    SpeedButton12 = botao(QStringLiteral("SpeedButton12"), 70, 22);
    DBText1 = texto(QStringLiteral("DBText1"), 98, 26);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Vencimento"), 8, 50);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(w, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetBounds(8, 64, 100, 21);
    AdrockDBDateTimeEdit1->SetDateKind(ui::dtkDate);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Espécie Título"), 120, 50);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(w, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(120, 64, 110, 21);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Porcentagem"), 8, 92);
    DBEdit3 = edit(QStringLiteral("DBEdit3"), QStringLiteral("PERCENTAGEM"), 8, 106, 80);
    Label7 = rotulo(QStringLiteral("Label7"), QStringLiteral("%"), 92, 110);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Valor"), 120, 92);
    DBEdit4 = edit(QStringLiteral("DBEdit4"), QStringLiteral("VALOR"), 120, 106, 110);
    Label6 = rotulo(QStringLiteral("Label6"), QStringLiteral("Empenho"), 8, 134);
    DBEdit2 = edit(QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_EMPENHO"), 8, 148, 80);
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), 90, 148);
    DBText2 = texto(QStringLiteral("DBText2"), 118, 152);
    FirstTabField = DBEdit1;
}

void TCF_DetalheAcertoFormaPagamento::LigaFonte(db::DataSource* fonte) {
    for (ui::TDBEdit* e : {DBEdit1, DBEdit3, DBEdit4, DBEdit2}) e->SetDataSource(fonte);
    AdrockDBDateTimeEdit1->SetDataSource(fonte);
    DBText1->SetDataSource(fonte);
    DBText2->SetDataSource(fonte);
}

void TCF_DetalheAcertoFormaPagamento::TravaVencimento(bool trava) {
    AdrockDBDateTimeEdit1->SetReadOnly(trava);
    AdrockDBDateTimeEdit1->SetEnabled(!trava);
}

void TCF_DetalheAcertoFormaPagamento::LeContaContabil() {
    plano_contas_unificado = static_cast<int>(BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toLongLong());
    Label6->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
}

bool TCF_DetalheAcertoFormaPagamento::EscolheFormaPagamento(db::Query& linha, const QString& marca) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# %1*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO \"Descrição\" FROM ORBEX_MAT.FORMA_PAGAMENTO")
            .arg(marca),
        1, 2, 1, pgSingle);
    if (escolhido.isNull()) return false;
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).SetValue(escolhido);
    return true;
}

bool TCF_DetalheAcertoFormaPagamento::EscolheEmpenho(db::Query& linha, const QVariant& empresa, const QString& marca) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    QString sql = QStringLiteral(" SELECT X.* FROM( SELECT /*PRG# %1*/ codigo_empenho \"Código\", descricao \"Descrição\""
                                 " FROM ORBEX_GER.EMPENHO WHERE codigo_grupo_empenho = %2 AND ativo = 1"
                                 " AND tipo_empenho_financeiro = 1 )X ")
                      .arg(marca, numeroSql(BuscaConfiguracao(QStringLiteral("GRUPO_EMPENHO"))));
    if (plano_contas_unificado == 1)
        sql += QStringLiteral(" JOIN ORBEX_FIS.CONTA_CONTABIL cc ON x.\"Código\" = cc.conta"
                              " WHERE (cc.codigo_empresa = %1 OR cc.codigo_empresa IN"
                              " (SELECT f.codigo_empresa FROM ORBEX_FIS.FILIAL f WHERE f.codigo_empresa_filial = %1))"
                              " AND orbex_fis.pkg_conta_contabil__possui_filhos(cc.conta) = 0")
                   .arg(numeroSql(empresa));
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgSingle);
    if (escolhido.isNull()) return false;
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(escolhido);
    return true;
}

void TCF_DetalheAcertoFormaPagamento::ConfereEmpenho(db::Query& linha) {
    const db::Field& codigo = linha.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (!codigo.IsNull() && codigo.AsFloat() != 0 && forms::EmEdicao(linha))
        linha.FieldByName(QStringLiteral("Empenho"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_EMPENHO"), {}, codigo.Value()));
    if (DBEdit2->Text().trimmed().isEmpty()) return;
    const auto empenho = BuscaRegistro(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("ATIVO, TIPO_EMPENHO_FINANCEIRO"),
                                       QStringLiteral("CODIGO_EMPENHO"), {}, codigo.Value());
    if (!empenho) return;
    auto recusa = [this](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        db::Abort();
    };
    if (empenho->ParamByName(QStringLiteral("ATIVO")).AsString() == QLatin1String("0"))
        recusa(QStringLiteral("Empenho Desativado!!"));
    if (empenho->ParamByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsString() == QLatin1String("0"))
        recusa(QStringLiteral("Empenho não ativado para Financeiro!!"));
}
