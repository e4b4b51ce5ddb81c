#include "src/incoming/U_NFe_Msg.h"

#include <algorithm>

TF_NFe_Msg* F_NFe_Msg = nullptr;

namespace {

// The form's heights with the tip panel closed and open.
constexpr int nfeMsgAlturaFechada = 233;
constexpr int nfeMsgAlturaAberta = 370;

}  // namespace

TF_NFe_Msg::TF_NFe_Msg(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_NFe_Msg")) {
    F_NFe_Msg = this;
    SetCaption(QStringLiteral("Atenção"));
    SetBorderStyle(ui::bsDialog);
    SetWidth(520);
    SetHeight(nfeMsgAlturaFechada);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetBounds(0, 0, 512, 200);
    Panel1->SetCaption(QString());
    Label1 = new ui::TLabel(Panel1, QStringLiteral("Label1"));
    Label1->SetBounds(8, 8, 496, 16);
    Label1->SetCaption(QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
    Label1->SetFontStyle(ui::fsBold);
    StringGrid1 = new ui::TStringGrid(Panel1, QStringLiteral("StringGrid1"));
    StringGrid1->SetBounds(8, 28, 496, 130);
    BitBtn_Dica = new ui::TBitBtn(Panel1, QStringLiteral("BitBtn_Dica"));
    BitBtn_Dica->SetBounds(8, 166, 90, 25);
    BitBtn_Dica->SetCaption(QStringLiteral("Dica >>"));
    BitBtn_Ok = new ui::TBitBtn(Panel1, QStringLiteral("BitBtn_Ok"));
    BitBtn_Ok->SetBounds(414, 166, 90, 25);
    BitBtn_Ok->SetCaption(QStringLiteral("&Ok"));

    Panel_Dica = new ui::TPanel(this, QStringLiteral("Panel_Dica"));
    Panel_Dica->SetBounds(0, 200, 512, 137);
    Panel_Dica->SetCaption(QString());
    Memo_Dica = new ui::TMemo(Panel_Dica, QStringLiteral("Memo_Dica"));
    Memo_Dica->SetBounds(8, 4, 496, 126);
    Memo_Dica->SetReadOnly(true);
    Memo_Dica->SetLines({
        QStringLiteral("Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal "),
        QStringLiteral("Eletrônica, por favor, verifique as seguintes situações:"),
        QString(),
        QStringLiteral("- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP "),
        QStringLiteral("cadastrado no sistema;"),
        QString(),
        QStringLiteral("- No cadastro de CEP verifique se o campo Cidade está preenchido;"),
    });

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    BitBtn_Dica->OnClick = [this](ui::TObject* s) { BitBtn_DicaClick(s); };
    BitBtn_Ok->OnClick = [this](ui::TObject* s) { BitBtn_OkClick(s); };
}

void TF_NFe_Msg::FormShow(ui::TObject*) {
    SetActiveControl(BitBtn_Dica);
    Panel_Dica->SetVisible(false);
    SetHeight(nfeMsgAlturaFechada);
}

void TF_NFe_Msg::BitBtn_DicaClick(ui::TObject*) {
    const bool abrir = !Panel_Dica->Visible();
    Panel_Dica->SetVisible(abrir);
    BitBtn_Dica->SetCaption(abrir ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    SetHeight(abrir ? nfeMsgAlturaAberta : nfeMsgAlturaFechada);
}

void TF_NFe_Msg::BitBtn_OkClick(ui::TObject*) { Close(); }

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, int mtx_linha) {
    const int linhas = std::clamp(mtx_linha, 0, static_cast<int>(mtx_nota.size()));
    StringGrid1->SetRowCount(linhas);
    StringGrid1->SetColCount(3);
    StringGrid1->SetColWidth(0, 100);
    StringGrid1->SetColWidth(1, 60);
    StringGrid1->SetColWidth(2, 326);
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < 3; ++c) StringGrid1->SetCell(c, r, mtx_nota[static_cast<size_t>(r)][static_cast<size_t>(c) + 1]);
}
