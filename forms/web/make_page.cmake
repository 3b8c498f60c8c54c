# SPDX-License-Identifier: MIT

# cmake -DScript=PROGRAM.js -DShell=page.html -DPage=PROGRAM.html -P make_page.cmake
# The page: the shell with the program's script in place of its placeholder, inline, so that the
# page is one file. A "</script" inside the script would end its element: it is escaped.
file(READ ${Shell} Html)
file(READ ${Script} Code)
string(REPLACE "</script" "<\\/script" Code "${Code}")
string(REPLACE "{{{ SCRIPT }}}" "<script>\n${Code}\n</script>" Html "${Html}")
file(WRITE ${Page} "${Html}")
