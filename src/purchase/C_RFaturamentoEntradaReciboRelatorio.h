#pragma once

// The receipt printout's layout: one page with an upper copy "1ª Via" and a lower copy
// "2ª Via" marked "Cópia", each with the paying company's header, the value box, the
// declaration and the signature block. No behaviour: the unit that prints a receipt
// binds the named values and the logo.

#include "platform/report/ReportLayout.h"

class TCF_RFaturamentoEntradaReciboRelatorio {
public:
    TCF_RFaturamentoEntradaReciboRelatorio();
    virtual ~TCF_RFaturamentoEntradaReciboRelatorio() = default;

    report::ReportLayout Relatorio;

    // The named values of the layout, bound by the descendant.
    static constexpr const char* kEmpresa = "Empresa";
    static constexpr const char* kFilial = "Filial";
    static constexpr const char* kEndereco = "Endereco";
    static constexpr const char* kInscricao = "InscricaoEstadual";
    static constexpr const char* kFone = "Fone";
    static constexpr const char* kCnpj = "Cnpj";
    static constexpr const char* kValor = "Valor";
    // The currency before the value and in the declaration; "R$" unless bound.
    static constexpr const char* kMoeda = "Moeda";
    static constexpr const char* kImportancia = "Importancia";
    static constexpr const char* kValorCorpo = "ValorCorpo";
    static constexpr const char* kExtenso = "Extenso";
    static constexpr const char* kFirma = "Firma";
    static constexpr const char* kReferente = "Referente";
    static constexpr const char* kPecuarista = "Pecuarista";
    static constexpr const char* kInscricaoPecuarista = "InscricaoPecuarista";
    static constexpr const char* kUf = "Uf";
    static constexpr const char* kLocalData = "LocalData";
    static constexpr const char* kNome = "Nome";
    static constexpr const char* kEnderecoPecuarista = "EnderecoPecuarista";
    static constexpr const char* kCidade = "Cidade";
    static constexpr const char* kDocumento = "Documento";
    static constexpr const char* kLogotipo = "Logotipo";
};
