// SPDX-License-Identifier: MIT
// The site's own script, which every page loads after menu_u.js (see the HEAD text). The navigation block calls
// checksearch(). For current browsers, each page also loads compat.js, which `telvo-menu site` writes beside
// menu_u.js (`telvo-menu compat` prints the same text).

// Sends the search form unless the field still holds its hint.
function checksearch(){var f=document.SForm;if(f.Keywrd.value!=""&&f.Keywrd.value!="Пошук по сайту")f.submit()}
