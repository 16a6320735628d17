# Writes PACKAGE/digests: the MD5 digest of every file of the package, one "digest path" a line, in the order of paths.
# The game refuses a file that no longer matches, so that no decoder reads a file that a disk or a copy has damaged.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${PACKAGE} ${PACKAGE}/*)
list(REMOVE_ITEM files digests .manifest)
list(SORT files)
set(lines "")
foreach(file IN LISTS files)
    file(MD5 ${PACKAGE}/${file} digest)
    string(APPEND lines "${digest} ${file}\n")
endforeach()
file(WRITE ${PACKAGE}/digests.new "${lines}")
file(RENAME ${PACKAGE}/digests.new ${PACKAGE}/digests)
