#pragma once

// The field map of the boleto web service: which column of a caller's dataset feeds
// which field of the service's JSON messages, and as what kind of JSON value. The five
// lists are built when the module is loaded, in a fixed order, and freed when it is
// unloaded; screens only read them.

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The kind of JSON value of a mapped column (the ordinals are fixed).
enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon) {}

    // Empty: no column supplies the value, which is always the kind's default.
    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void SetNomeColunaDataSet(const QString& valor) { FNomeColunaDataSet = valor; }
    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    void SetNomeColunaAPI(const QString& valor) { FNomeColunaAPI = valor; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetTipoDoCampoJSON(TJSONTipoCampo valor) { FTipoDoCampoJSON = valor; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A mapping list: entries in insertion order, each a key and the item the list owns.
class TListaDeDadosParaJSON {
public:
    void Adiciona(const QString& chave, std::unique_ptr<TDeDadosParaJSON> item);
    int Count() const { return static_cast<int>(entradas_.size()); }
    const QString& Chave(int indice) const { return entradas_.at(static_cast<size_t>(indice)).first; }
    const TDeDadosParaJSON& Item(int indice) const { return *entradas_.at(static_cast<size_t>(indice)).second; }
    // The first entry of that key, letter case ignored; null when there is none.
    const TDeDadosParaJSON* Procura(const QString& chave) const;
    // Frees every item; one that fails to go is skipped and the next follows.
    void Libera();

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> entradas_;
};

// The module-wide lists (null before the module is loaded and after it is unloaded).
// ListaDadosBoleto shapes every boleto sent for registration, ListaDadosImpressao the
// body of a print-batch request; the other three are built for the service's assignor,
// account and agreement records, which no screen of the module sends.
extern TListaDeDadosParaJSON* ListaDadosBoleto;
extern TListaDeDadosParaJSON* ListaDadosImpressao;
extern TListaDeDadosParaJSON* ListaDadosCedente;
extern TListaDeDadosParaJSON* ListaDadosConta;
extern TListaDeDadosParaJSON* ListaDadosConvenio;

// Module load and unload (also run by the unit's own start-up and shut-down). Building
// twice keeps the first lists; freeing skips a list already cleared.
void CriaListasDeDadosParaJSON();
void LiberaListasDeDadosParaJSON();
