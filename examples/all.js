// The site's own script, which every page loads after menu_u.js (see the HEAD text). The navigation block calls
// checksearch(); append the output of `telvo-menu compat --items-left N` below it so that current browsers run
// the menu.

// Sends the search form unless the field still holds its hint.
function checksearch(){var f=document.SForm;if(f.Keywrd.value!=""&&f.Keywrd.value!="Пошук по сайту")f.submit()}
