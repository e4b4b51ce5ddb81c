#include "src/receivables/U_Recebimento_Titulo_Conversao.h"

#include <stdexcept>

#include "platform/data/Database.h"

TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;

namespace {
[[noreturn]] void EmConstrucao_Conversao() { throw std::logic_error("TF_Recebimento_Titulo_Conversao: em construção"); }
}  // namespace

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(QWidget* owner) : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Conversao")), Q_Total(db::Data_Base()), Q_Titulo_Destino(db::Data_Base()), Upd_Titulo_Destino(db::Data_Base()) { F_Recebimento_Titulo_Conversao = this; }

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() { if (F_Recebimento_Titulo_Conversao == this) F_Recebimento_Titulo_Conversao = nullptr; }

void TF_Recebimento_Titulo_Conversao::FormShow(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::b_modificaClick(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::b_excluiClick(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::B_OKClick(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(ui::TObject*) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::Total_Titulo() { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao() { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(db::DataSet&) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(db::DataSet&) { EmConstrucao_Conversao(); }

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(db::DataSet&) { EmConstrucao_Conversao(); }
