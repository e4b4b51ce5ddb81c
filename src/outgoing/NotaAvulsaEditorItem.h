#pragma once

// What the manual invoice editor's items grid reads of the item editor and does to it
// while an item command runs: the editor form on which the base operations run, its
// state at the checks before post, its recalculations and checks, and the fields the
// checks move the focus to. The item editor implements it; the invoice editor holds a
// non-owning pointer (EditorItem) to it.

#include <QString>

class TF_DetailGrid2;

namespace outgoing {

// The fields of the item editor a refused check before post moves the focus to.
enum class CampoItem {
    SituacaoIcmsImpostos,     // the taxes page's ICMS situation
    Rubro,                    // the IVA page's "Rubro"
    SituacaoIcmsComplemento,  // the complement page's ICMS situation
    CfopImpostos,             // the taxes page's CFOP
    CfopComplemento,          // the complement page's CFOP
    IcmsDiferido,
    SituacaoIpi,
    SituacaoPisCofins,
    ObjetoCusto,
    TipoBaixa,
    Almoxarifado,
    Quantidade,
};

class EditorItemNota {
public:
    virtual ~EditorItemNota() = default;

    // The record editor whose NovoRegistro, AlteraRegistro, ExcluiRegistro and commit
    // hook (OnCommit) the item commands use.
    virtual TF_DetailGrid2& Formulario() = 0;
    virtual bool NaTela() const = 0;
    virtual bool LancarItemValorTotal() const = 0;     // v_lancar_item_valor_total is 1
    virtual bool NotaComplementar() const = 0;         // v_nota_complementar is 1
    virtual bool ControlePatrimonial() const = 0;      // v_controle_patrimonial is 1
    virtual QString OperacaoControlePatrimonial() const = 0;
    virtual QString MetodoPisCofins() const = 0;       // "METODO_A" or "METODO_B"
    virtual bool AbaImpostosVisivel() const = 0;
    virtual bool AbaIvaVisivel() const = 0;
    virtual int QuantidadeBens() const = 0;            // the rows of its asset list
    virtual void Valor_Total() = 0;
    virtual void Valor_Unitario() = 0;
    // Shows its own message when it refuses.
    virtual bool ValidaProdutoServico() = 0;
    virtual void parametros_pis_cofins_metodo_b() = 0;
    virtual void SetValorTotalProdutosNota(double valor) = 0;
    virtual void Foca(CampoItem campo) = 0;
};

}  // namespace outgoing
