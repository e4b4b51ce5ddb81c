#pragma once

// Printing through a configured routine name.
//
// Several printouts take the name of their printing routine from a configuration
// column. The name is looked up among the printing routines that the module itself
// registers here under a name; the library's entry points are never found this way.
// A name that is empty or not registered raises ErroCarregandoDll, which the
// printing screen turns into its own fixed message. The module registers no
// printing routine today, so every configured name ends in that message.

#include <QString>

#include <any>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/ui/Dialogs.h"

// Raised when a configured printing routine cannot be found; its text is always
// "erro tratado" (the screen shows its own message instead).
class ErroCarregandoDll : public std::runtime_error {
public:
    ErroCarregandoDll() : std::runtime_error("erro tratado") {}
    QString Message() const { return QStringLiteral("erro tratado"); }
};

// Registers a printing routine under a name (exact case, as a library export is
// looked up); a second registration of the name replaces the first.
void RegistraRotinaImpressao(const QString& nome, std::any rotina);
// Removes a registration (no effect when the name is not registered).
void RemoveRotinaImpressao(const QString& nome);

// The routine registered under the trimmed name with this signature. Raises
// ErroCarregandoDll when the name is empty, not registered, or registered with
// another signature.
std::any BuscaRotinaImpressaoRegistrada(const QString& nome);

template <typename Signature>
std::function<Signature> BuscaRotinaImpressao(const QString& nome)
{
    std::any rotina = BuscaRotinaImpressaoRegistrada(nome);
    if (const auto* funcao = std::any_cast<std::function<Signature>>(&rotina); funcao && *funcao)
        return *funcao;
    throw ErroCarregandoDll();
}

// The whole rule of a printing screen: find the routine named by the configured
// text and call it with the screen's arguments; a missing routine shows
// `mensagemErro` as an error and returns false. Any other exception propagates.
template <typename Signature, typename... Args>
bool ExecutaImpressaoPorNome(const QString& nomeConfigurado, const QString& mensagemErro, Args&&... args)
{
    try {
        BuscaRotinaImpressao<Signature>(nomeConfigurado)(std::forward<Args>(args)...);
        return true;
    } catch (const ErroCarregandoDll&) {
        ui::MessageDlg(mensagemErro, ui::MsgDlgType::Error, ui::mbOK);
        return false;
    }
}
