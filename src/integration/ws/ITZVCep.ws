# The postal-code service (interface ITZVCep), RPC style with SOAP encoding: the address of
# a postal code or the postal codes of an address, and the seven application-server
# operations of the multi-tier data interface. Its endpoint is composed on the configured
# host by src/integration/WS_CEP.h (endpoint=none: no endpoint of its own here).
#
# AS_GetRecords and AS_Execute (CommandText) carry statement text to the server: user
# input must never reach them.

namespace ActionWebService "urn:ActionWebService"
namespace U_TZV_ITZVCep "urn:U_TZV-ITZVCep"

service ITZVCep rpc namespace=U_TZV_ITZVCep action="urn:U_TZV-ITZVCep#%operationName%" charset=utf-8 endpoint=none result=none

record CepStruct (ActionWebService): cod_munic string; cep string; endereco string; uf string; nome_munic string; bairro string
list CepStructArray (ActionWebService): CepStruct item item

operation AS_ApplyUpdates: ProviderName string; Delta any; MaxErrors int; OwnerData any, in and out; ErrorCount int, out -> any
operation AS_GetRecords: ProviderName string; Count int; Options int; CommandText string; Params any, in and out; OwnerData any, in and out; RecsOut int, out -> any
operation AS_DataRequest: ProviderName string; Data any -> any
operation AS_GetProviderNames: none -> any
operation AS_GetParams: ProviderName string; OwnerData any, in and out -> any
operation AS_RowRequest: ProviderName string; Row any; RequestType int; OwnerData any, in and out -> any
operation AS_Execute: ProviderName string; CommandText string; Params any, in and out; OwnerData any, in and out -> none
operation ConsultaCep: pHashAut string; cep string; pInfo string -> CepStructArray
operation ConsultaEndereco: pHashAut string; endereco string; bairro string; nome_munic string; uf string; limit int; pInfo string -> CepStructArray
