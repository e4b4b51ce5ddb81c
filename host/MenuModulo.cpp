#include "host/MenuModulo.h"

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "src/boleto/U_Banco.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_Biblioteca.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/purchase/U_OrdemCompra.h"

namespace host {

namespace {

struct Entrada {
    const char* titulo;
    std::function<void()> abre;
};

// A list screen shown without waiting, one at a time: a second click brings it back.
template <class Tela>
Entrada tela(const char* titulo) {
    auto aberta = std::make_shared<QPointer<Tela>>();
    return {titulo, [aberta] {
                if (*aberta == nullptr) *aberta = ui::Create<Tela>(nullptr);
                (*aberta)->Show();
                (*aberta)->raise();
                (*aberta)->activateWindow();
            }};
}

// A screen its callers show modally and free when it closes.
template <class Tela>
Entrada modal(const char* titulo) {
    return {titulo, [] {
                auto* janela = ui::Create<Tela>(nullptr);
                janela->ShowModal();
                janela->Free();
            }};
}

// The module's screens in the ERP's menu; a new one is one line.
const std::vector<Entrada>& entradas() {
    static const std::vector<Entrada> lista{
        tela<TF_OrdemCompra>("Ordens de Compra de Gado"),
        tela<TF_NotaEntrada>("Notas Fiscais de Entrada"),
        tela<TF_Titulo_Pagar>("Títulos a Pagar"),
        modal<TF_Banco>("Bancos"),
        tela<TF_eDoc>("Gerenciador e-Doc"),
    };
    return lista;
}

}  // namespace

MenuModulo::MenuModulo(std::intptr_t conexao) {
    setObjectName(QStringLiteral("MenuModulo"));
    setWindowTitle(QStringLiteral("Orbex - Menu"));
    faturamento::Fronteira("DBSync", [conexao] { faturamento::DBSync(conexao); });
    auto* coluna = new QVBoxLayout(this);
    for (const Entrada& entrada : entradas()) {
        auto* botao = new QPushButton(QString::fromUtf8(entrada.titulo), this);
        connect(botao, &QPushButton::clicked, this, [this, titulo = QString::fromUtf8(entrada.titulo)] { Abre(titulo); });
        coluna->addWidget(botao);
    }
    coluna->addStretch();
}

MenuModulo::~MenuModulo() {
    // The screens of the menu go with the module's shared objects, before the host
    // lets the session go.
    faturamento::Fronteira("LibExit", [] { faturamento::LibExit(); }, false);
    faturamento::FinalizaModulo();
}

bool MenuModulo::Abre(const QString& titulo) {
    for (const Entrada& entrada : entradas())
        if (titulo == QString::fromUtf8(entrada.titulo)) {
            faturamento::Fronteira("Menu", entrada.abre);
            return true;
        }
    return false;
}

}  // namespace host
