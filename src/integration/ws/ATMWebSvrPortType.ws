# The insurer's cargo-insurance endorsement service (service ATMWebSvr, port
# ATMWebSvrPort), document/literal in ISO-8859-1; every parameter and result is a text,
# the result the wrapper's first child. Its endpoint is the configured address of
# src/edoc/cte/AverbacaoCTe.h (endpoint=none). The password travels in the request only.

namespace ATMWebSvr "urn:ATMWebSvr"

service ATMWebSvrPortType document namespace=ATMWebSvr action="urn:ATMWebSvr#%operationName%" charset=latin1 endpoint=none elements=no result=none

operation averbaCTe: usuario string; senha string; codatm string; xmlCTe string -> string
operation averbaCTe20: usuario string; senha string; codatm string; xmlCTe string -> string
operation averbaNFe: usuario string; senha string; codatm string; xmlNFe string -> string
operation averbaNFe20: usuario string; senha string; codatm string; xmlNFe string -> string
operation averbaATM: usuario string; senha string; codatm string; Serie string; Numero string; UFOrigem string; UFDestino string; Urbano string; TipoMercadoria string; ValorMercadoria string; Placa string; CodigoLiberacao string; CPFMotorista string; CNPJEmissor string; OCD string; IC string; RI string; TranspProprio string; DataEmissao string; TipoDocto string; TipoTransporte string; TipoMovimento string; TaxaRCFDC string; PercursoComplementar string; PercursoComplementarTransporte string; PercursoComplementarUFOrigem string; PercursoComplementarUFDestino string; RGMotorista string; Ramo string; Filial string; Rastreado string; Escolta string; Observacoes string; ValorContainner string; ValorAcessorios string; MeiosProprios string; DataEmbarque string; ValorFrete string; ValorDespesas string; ValorImpostos string; ValorLucrosEsperados string; ValorAvarias string; CodigoDaMercadoria string; HoraEmbarque string; CEPOrigem string; CEPDestino string; CNPJDDR string; MercadoriaNova string; TipoDeViagem string -> string
operation listaErros: usuario string; senha string; codatm string -> string
operation AddBackMail: usuario string; senha string; codatm string; aplicacao string; assunto string; remetentes string; destinatarios string; corpo string; chave string; chaveresp string -> string
