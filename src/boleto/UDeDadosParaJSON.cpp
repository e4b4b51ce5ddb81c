/*
 * Builds the lists that map dataset columns to the JSON fields of the boleto service, looks
 * entries up in them and frees them. A static object fills the global pointers while the module
 * loads and empties them when it unloads, so a screen finds them ready without calling anything.
 * The two builders differ in what they use as key: ListaPorColuna takes the dataset column,
 * ListaPorCampo the JSON field. Each list owns its items, and a pointer handed out by Procura
 * lives only until the list is freed.
 */
#include "src/boleto/UDeDadosParaJSON.h"

#include <exception>

// These are constant null before any constructor of this source file runs, so the guard in
// CriaListasDeDadosParaJSON reads a defined value even at load time.
TListaDeDadosParaJSON* ListaDadosBoleto = nullptr;
TListaDeDadosParaJSON* ListaDadosImpressao = nullptr;
TListaDeDadosParaJSON* ListaDadosCedente = nullptr;
TListaDeDadosParaJSON* ListaDadosConta = nullptr;
TListaDeDadosParaJSON* ListaDadosConvenio = nullptr;

void TListaDeDadosParaJSON::Adiciona(const QString& chave, std::unique_ptr<TDeDadosParaJSON> item)
{
    // The key is not compared with earlier ones, so a repeated key becomes a further entry that
    // Chave and Item reach by index but Procura does not.
    entradas_.emplace_back(chave, std::move(item));
}

const TDeDadosParaJSON* TListaDeDadosParaJSON::Procura(const QString& chave) const
{
    // Entries are tried in insertion order and the first match wins. In ListaDadosBoleto an empty
    // key therefore answers TituloCodDesconto, the first mapping without a column.
    for (const auto& [nome, item] : entradas_)
        if (nome.compare(chave, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

void TListaDeDadosParaJSON::Libera()
{
    for (auto& entrada : entradas_) {
        try {
            entrada.second.reset();
        } catch (...) {
        }
    }
    entradas_.clear();
}

namespace {

struct Mapa {
    const char* campoApi;
    const char* coluna;  // nullptr: no column
    TJSONTipoCampo tipo;
};

// Keyed by the dataset column (empty for an item without column).
TListaDeDadosParaJSON* ListaPorColuna(std::initializer_list<Mapa> mapas)
{
    auto* lista = new TListaDeDadosParaJSON();
    for (const Mapa& m : mapas) {
        // One string serves as key and as the item's column name. Mapa holds the JSON field first
        // while the item takes the column first, so the row {"TituloValor", "VALOR", tpMoney}
        // becomes key VALOR, column VALOR, JSON field TituloValor.
        const QString coluna = m.coluna ? QString::fromLatin1(m.coluna) : QString();
        lista->Adiciona(coluna, std::make_unique<TDeDadosParaJSON>(coluna, QString::fromLatin1(m.campoApi), m.tipo));
    }
    return lista;
}

// Keyed by the JSON field; the item names neither column nor field.
TListaDeDadosParaJSON* ListaPorCampo(std::initializer_list<std::pair<const char*, TJSONTipoCampo>> campos)
{
    auto* lista = new TListaDeDadosParaJSON();
    // The field name is kept in the key alone, so code that walks such a list has to read Chave;
    // NomeColunaAPI is empty.
    for (const auto& [campo, tipo] : campos)
        lista->Adiciona(QString::fromLatin1(campo), std::make_unique<TDeDadosParaJSON>(QString(), QString(), tipo));
    return lista;
}

void Libera(TListaDeDadosParaJSON*& lista)
{
    if (lista == nullptr)
        return;
    TListaDeDadosParaJSON* atual = lista;
    // The global is cleared before the items are freed, so code that reads it meanwhile meets null
    // and not a half-freed list.
    lista = nullptr;
    atual->Libera();
    delete atual;
}

// The unit's start-up and shut-down: the lists live while the module is loaded.
struct CicloListas {
    // Runs during the static initialisation of this source file. Static objects of other source
    // files may be initialised earlier and would still find the pointers null.
    CicloListas() { CriaListasDeDadosParaJSON(); }
    ~CicloListas() { LiberaListasDeDadosParaJSON(); }
} cicloListas;

}  // namespace

void CriaListasDeDadosParaJSON()
{
    // The first list stands for all of them, since they are filled and cleared together. Without
    // this test a second call would replace the pointers and leak the lists built before.
    if (ListaDadosBoleto != nullptr)
        return;
    // A row with nullptr still makes an entry, so the field stays known to code that walks the
    // list. Only TituloValor is tpMoney; the discount and fine amounts, from DESCONTO and MULTA,
    // are mapped as tpString.
    ListaDadosBoleto = ListaPorColuna({
        {"TituloLocalPagamento", "LOCAL_PAGAMENTO", tpString},
        {"CedenteContaNumero", "CONTA_CORRENTE_DEFAULT", tpString},
        {"CedenteContaNumeroDV", "DIGITO_CONTA_CORRENTE_DEFAULT", tpString},
        {"CedenteConvenioNumero", "ID_ESPECIE_COBRANCA", tpString},
        {"CedenteContaCodigoBanco", "CODIGO_BANCO", tpString},
        {"SacadoCPFCNPJ", "CNPJ_CLIENTE", tpString},
        {"SacadoEmail", "EMAIL_FINANCEIRO", tpString},
        {"SacadoEnderecoNumero", "ENDERECO_NUMERO_PLUGBOLETO", tpString},
        {"SacadoEnderecoBairro", "BAIRRO", tpString},
        {"SacadoEnderecoCep", "CEP", tpString},
        {"SacadoEnderecoCidade", "CIDADE", tpString},
        {"SacadoEnderecoComplemento", "COMPLEMENTO_CEDENTE", tpString},
        {"SacadoEnderecoLogradouro", "ENDERECO", tpString},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {"SacadoEnderecoUf", "UF", tpString},
        {"SacadoNome", "NOME_CLIENTE", tpString},
        {"SacadoTelefone", "SacadoTelefone", tpString},
        {"SacadoCelular", "SacadoCelular", tpString},
        {"TituloDataEmissao", "DATA_EMISSAO", tpString},
        {"TituloDataVencimento", "DATA_VENCIMENTO", tpString},
        {"TituloNossoNumero", "NUMERO_TITULO_BANCO", tpString},
        {"TituloNumeroDocumento", "NUMERO_TITULO", tpString},
        {"TituloValor", "VALOR", tpMoney},
        {"TituloAceite", "ACEITE_COBRANCA", tpString},
        {"TituloDocEspecie", "TituloDocEspecie", tpString},
        {"TituloCodDesconto", nullptr, tpString},
        {"TituloDataDesconto", "DATA_DESCONTO", tpString},
        {"TituloValorDescontoTaxa", "DESCONTO", tpString},
        {"TituloCodDesconto2", nullptr, tpString},
        {"TituloDataDesconto2", nullptr, tpString},
        {"TituloValorDescontoTaxa2", nullptr, tpString},
        {"TituloCodigoJuros", nullptr, tpString},
        {"TituloDataJuros", nullptr, tpString},
        {"TituloValorJuros", nullptr, tpString},
        {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
        {"TituloDataMulta", "TituloDataMulta", tpString},
        {"TituloValorMultaTaxa", "MULTA", tpString},
        {"TituloCodProtesto", "TituloCodProtesto", tpString},
        {"TituloPrazoProtesto", "DIAS_PROTESTO", tpString},
        {"TituloCodBaixaDevolucao", nullptr, tpString},
        {"TituloPrazoBaixa", nullptr, tpString},
        {"TituloSacadorAvalista", nullptr, tpString},
        {"TituloSacadorAvalistaEndereco", nullptr, tpString},
        {"TituloSacadorAvalistaCidade", nullptr, tpString},
        {"TituloSacadorAvalistaCEP", nullptr, tpString},
        {"TituloSacadorAvalistaUF", nullptr, tpString},
        {"TituloInscricaoSacadorAvalista", nullptr, tpString},
        {"TituloEmissaoBoleto", nullptr, tpString},
        {"TituloCategoria", nullptr, tpString},
        {"TituloPostagemBoleto", nullptr, tpString},
        {"TituloCodEmissaoBloqueto", nullptr, tpString},
        {"TituloOutrosAcrescimos", nullptr, tpString},
        {"TituloInformacoesAdicionais", nullptr, tpString},
        {"TituloInstrucoes", nullptr, tpString},
        {"TituloParcela", nullptr, tpString},
        {"TituloVariacaoCarteira", nullptr, tpString},
        {"TituloCodigoReferencia", nullptr, tpString},
        {"TituloTipoCobranca", nullptr, tpString},
    });
    ListaDadosImpressao = ListaPorColuna({{"TipoImpressao", "TIPO_IMPRESSAO_PLUGBOLETO", tpInteger}});
    ListaDadosCedente = ListaPorCampo({
        {"CedenteRazaoSocial", tpString}, {"CedenteNomeFantasia", tpString}, {"CedenteCPFCNPJ", tpString},
        {"CedenteEnderecoLogradouro", tpString}, {"CedenteEnderecoNumero", tpString}, {"CedenteEnderecoComplemento", tpString},
        {"CedenteEnderecoBairro", tpString}, {"CedenteEnderecoCEP", tpString}, {"CedenteEnderecoCidadeIBGE", tpString},
        {"CedenteTelefone", tpString}, {"CedenteEmail", tpString},
    });
    ListaDadosConta = ListaPorCampo({
        {"ContaCodigoBanco", tpString}, {"ContaAgencia", tpString}, {"ContaAgenciaDV", tpString}, {"ContaNumero", tpString},
        {"ContaNumeroDV", tpString}, {"ContaTipo", tpString}, {"ContaCodigoBeneficiario", tpString},
        {"ContaCodigoEmpresa", tpString}, {"ContaValidacaoAtiva", tpBoolean}, {"ContaImpressaoAtualizada", tpBoolean},
    });
    ListaDadosConvenio = ListaPorCampo({
        {"ConvenioNumero", tpString}, {"ConvenioDescricao", tpString}, {"ConvenioCarteira", tpString},
        {"ConvenioEspecie", tpString}, {"ConvenioPadraoCNAB", tpString}, {"ConvenioReiniciarDiariamente", tpBoolean},
        {"ConvenioNumeroRemessa", tpString}, {"ConvenioUtilizaVan", tpBoolean}, {"Conta", tpInteger},
        {"ConvenioDensidaDeRemessa", tpInteger}, {"ConvenioApiId", tpString}, {"ConvenioApiKey", tpString},
        {"ConvenioApiSecret", tpString}, {"ConvenioEstacao", tpString}, {"ConvenioNossoNumeroBanco", tpBoolean},
    });
}

void LiberaListasDeDadosParaJSON()
{
    // Each pointer is null afterwards, so CriaListasDeDadosParaJSON can build the lists afresh.
    // Items obtained earlier through Procura or Item are invalid from here on.
    Libera(ListaDadosBoleto);
    Libera(ListaDadosImpressao);
    Libera(ListaDadosCedente);
    Libera(ListaDadosConta);
    Libera(ListaDadosConvenio);
}
