/*
 * Keeps one table from trimmed routine name to type-erased callable; lookups hand back a copy,
 * which the header's templates cast to the wanted signature.
 */
#include "src/frame/U_ORBEX_Impressao.h"

#include <map>

namespace {

std::map<QString, std::any>& impressaoRotinas()
{
    // Built on first use, so registrations from other files' static initialisers find it ready.
    static std::map<QString, std::any> rotinas;
    return rotinas;
}

}  // namespace

void RegistraRotinaImpressao(const QString& nome, std::any rotina)
{
    impressaoRotinas()[nome.trimmed()] = std::move(rotina);
}

void RemoveRotinaImpressao(const QString& nome)
{
    impressaoRotinas().erase(nome.trimmed());
}

std::any BuscaRotinaImpressaoRegistrada(const QString& nome)
{
    const QString nomeRotina = nome.trimmed();
    if (nomeRotina.isEmpty())
        throw ErroCarregandoDll();
    const auto& rotinas = impressaoRotinas();
    const auto found = rotinas.find(nomeRotina);
    if (found == rotinas.end())
        throw ErroCarregandoDll();
    return found->second;
}
