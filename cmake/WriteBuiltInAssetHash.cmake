# Writes the content version the package ships as its built-in asset hash:
# <PACKAGE>/BuildAssets/Android/builtinassethash.txt from the last row of <PACKAGE>/versions.csv
# (environment,develop_version,asset_hash,date_time).
file(STRINGS ${PACKAGE}/versions.csv rows)
list(LENGTH rows count)
if(count LESS 2)
  message(FATAL_ERROR "${PACKAGE}/versions.csv holds no version")
endif()
list(GET rows -1 last)
string(REPLACE "," ";" fields "${last}")
list(GET fields 2 hash)
file(WRITE ${PACKAGE}/BuildAssets/Android/builtinassethash.txt "${hash}\n")
