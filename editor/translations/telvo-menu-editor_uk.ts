<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>EditorWindow</name>
    <message>
        <source>Select an entry of the menu first.</source>
        <translation>Спершу виберіть пункт меню.</translation>
    </message>
    <message>
        <source>The menu has %1 main items, the most it can hold.</source>
        <translation>У меню вже %1 головних пунктів — більше не вміщується.</translation>
    </message>
    <message>
        <source>The main item has %1 sub items, the most it can hold.</source>
        <translation>Головний пункт уже має %1 підпунктів — більше не вміщується.</translation>
    </message>
    <message>
        <source>The sub item has %1 sub2 links, the most it can hold.</source>
        <translation>Підпункт уже має %1 посилань — більше не вміщується.</translation>
    </message>
    <message>
        <source>A sub2 link has no entries under it.</source>
        <translation>Під посиланням не буває інших пунктів.</translation>
    </message>
    <message>
        <source>The menu keeps at least one main item.</source>
        <translation>У меню має лишатися хоча б один головний пункт.</translation>
    </message>
    <message>
        <source>The entry is the first of its level here.</source>
        <translation>Цей пункт і так перший на своєму рівні.</translation>
    </message>
    <message>
        <source>The entry is the last of its level here.</source>
        <translation>Цей пункт і так останній на своєму рівні.</translation>
    </message>
    <message>
        <source>Add entry after %1</source>
        <translation>Додати пункт після: %1</translation>
    </message>
    <message>
        <source>Add child to %1</source>
        <translation>Додати вкладений пункт до: %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Видалити: %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>Пересунути вгору: %1</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>Пересунути вниз: %1</translation>
    </message>
    <message>
        <source>Telvo menu editor</source>
        <translation>Редактор меню Telvo</translation>
    </message>
    <message>
        <source>The entry is there already.</source>
        <translation>Пункт уже тут.</translation>
    </message>
    <message>
        <source>An entry cannot go under itself.</source>
        <translation>Пункт не можна вкласти в нього самого.</translation>
    </message>
    <message>
        <source>An entry with entries under it keeps its level.</source>
        <translation>Пункт, під яким є інші, лишається на своєму рівні.</translation>
    </message>
    <message>
        <source>A title with markup cannot be the label of a picture.</source>
        <translation>Назва з розміткою не може бути написом на картинці.</translation>
    </message>
    <message>
        <source>Project files (*.toml);;All files (*)</source>
        <translation>Файли проєктів (*.toml);;Усі файли (*)</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>це вже не звичайний файл</translation>
    </message>
</context>
<context>
    <name>FormPage</name>
    <message>
        <source>Not used: the project draws no pictures; tick the first box.</source>
        <translation>Не використовується: проєкт не малює картинок; позначте перший прапорець.</translation>
    </message>
    <message>
        <source>%1; from %2 to %3</source>
        <translation>%1; від %2 до %3</translation>
    </message>
    <message>
        <source>Not used: the main item opens its sub items.</source>
        <translation>Не використовується: головний пункт відкриває свої підпункти.</translation>
    </message>
    <message>
        <source>Not used: the main item has no sub items.</source>
        <translation>Не використовується: головний пункт не має підпунктів.</translation>
    </message>
    <message>
        <source>Not used: the sub item opens its links.</source>
        <translation>Не використовується: підпункт відкриває свої посилання.</translation>
    </message>
    <message>
        <source>Not used: the sub item has no links.</source>
        <translation>Не використовується: підпункт не має посилань.</translation>
    </message>
</context>
<context>
    <name>FormWords</name>
    <message>
        <source>Label</source>
        <translation>Напис</translation>
    </message>
    <message>
        <source>The words on the main item</source>
        <translation>Слова на головному пункті</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Width of the main item&apos;s picture in pixels, or auto: as wide as its label</source>
        <translation>Ширина картинки головного пункту в пікселях або «авто»: за шириною напису</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>The page the main item opens, when it has no sub items</source>
        <translation>Сторінка, яку відкриває головний пункт, коли в нього немає підпунктів</translation>
    </message>
    <message>
        <source>The words on the sub item</source>
        <translation>Слова на підпункті</translation>
    </message>
    <message>
        <source>Width of the sub item&apos;s picture in pixels, or auto: as wide as its label</source>
        <translation>Ширина картинки підпункту в пікселях або «авто»: за шириною напису</translation>
    </message>
    <message>
        <source>The page the sub item opens, when it has no links</source>
        <translation>Сторінка, яку відкриває підпункт, коли в нього немає посилань</translation>
    </message>
    <message>
        <source>Height of its links</source>
        <translation>Висота блоку посилань</translation>
    </message>
    <message>
        <source>Height in pixels of the block of links that the sub item opens</source>
        <translation>Висота в пікселях блоку посилань, який відкриває підпункт</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>The link&apos;s text; it may break its lines with &lt;br&gt; and hold character references such as &amp;nbsp;</source>
        <translation>Текст посилання; рядки можна розривати тегом &lt;br&gt;, можна вживати посилання на символи, як-от &amp;nbsp;</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Адреса переходу</translation>
    </message>
    <message>
        <source>The page or the address the link opens</source>
        <translation>Сторінка чи адреса, яку відкриває посилання</translation>
    </message>
    <message>
        <source>Has deeper pages</source>
        <translation>Має глибші сторінки</translation>
    </message>
    <message>
        <source>Ticked when the link owns pages one level further down</source>
        <translation>Позначено, коли посиланню належать сторінки на рівень глибше</translation>
    </message>
    <message>
        <source>Pictures&apos; folder</source>
        <translation>Тека картинок</translation>
    </message>
    <message>
        <source>The folder of the menu&apos;s pictures, relative to the page or from the site&apos;s root</source>
        <translation>Тека картинок меню відносно сторінки або від кореня сайту</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The language of the texts the program writes into the site by itself</source>
        <translation>Мова текстів, які програма сама пише на сайт</translation>
    </message>
    <message>
        <source>Menu&apos;s name</source>
        <translation>Назва меню</translation>
    </message>
    <message>
        <source>The name that screen readers give the menu in the nav markup; empty: the language&apos;s own</source>
        <translation>Назва, якою програми читання з екрана називають меню в розмітці nav; порожньо — стандартна для мови</translation>
    </message>
    <message>
        <source>Folds below</source>
        <translation>Згортається вужче за</translation>
    </message>
    <message>
        <source>Below this width of the window in pixels the nav menu folds behind one button; 0: never</source>
        <translation>Коли вікно вужче за цю ширину в пікселях, меню nav згортається під одну кнопку; 0 — ніколи</translation>
    </message>
    <message>
        <source>The page the option leads to</source>
        <translation>Сторінка, на яку веде варіант</translation>
    </message>
    <message>
        <source>The option&apos;s text in the list</source>
        <translation>Текст варіанта в списку</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>The partner&apos;s web address</source>
        <translation>Вебадреса партнера</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>The banner&apos;s picture, relative to the page</source>
        <translation>Картинка банера відносно сторінки</translation>
    </message>
    <message>
        <source>Text for the picture</source>
        <translation>Текст замість картинки</translation>
    </message>
    <message>
        <source>The words that stand for the picture where it is not shown</source>
        <translation>Слова, що заступають картинку там, де її не показано</translation>
    </message>
    <message>
        <source>Width of the banner&apos;s picture in pixels</source>
        <translation>Ширина картинки банера в пікселях</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Height of the banner&apos;s picture in pixels</source>
        <translation>Висота картинки банера в пікселях</translation>
    </message>
    <message>
        <source>Search form</source>
        <translation>Форма пошуку</translation>
    </message>
    <message>
        <source>Ticked, the block holds the search form</source>
        <translation>Якщо позначено, блок містить форму пошуку</translation>
    </message>
    <message>
        <source>Search hint</source>
        <translation>Підказка пошуку</translation>
    </message>
    <message>
        <source>The hint in the search field, shown until the visitor types</source>
        <translation>Підказка в полі пошуку, яку видно, доки відвідувач не почне вводити</translation>
    </message>
    <message>
        <source>Search link</source>
        <translation>Посилання пошуку</translation>
    </message>
    <message>
        <source>The link under the search field that sends the search</source>
        <translation>Посилання під полем пошуку, яке надсилає запит</translation>
    </message>
    <message>
        <source>Quick-jump caption</source>
        <translation>Заголовок швидкого переходу</translation>
    </message>
    <message>
        <source>The first option of the quick-jump list, which leads nowhere</source>
        <translation>Перший варіант списку швидкого переходу, що нікуди не веде</translation>
    </message>
    <message>
        <source>Separator picture</source>
        <translation>Картинка роздільника</translation>
    </message>
    <message>
        <source>The picture of the line above the block, 80 by 4 pixels, relative to the page</source>
        <translation>Картинка лінії над блоком, 80 на 4 пікселі, відносно сторінки</translation>
    </message>
    <message>
        <source>Draw the pictures</source>
        <translation>Малювати картинки</translation>
    </message>
    <message>
        <source>Ticked, the program draws the pictures of the main items and sub items from their labels, and the separator line</source>
        <translation>Якщо позначено, програма малює картинки головних пунктів і підпунктів з їхніх написів, а також лінію-роздільник</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>A font family of this system, or a font file</source>
        <translation>Гарнітура шрифту з цієї системи або файл шрифту</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>Size of the labels in pixels</source>
        <translation>Розмір написів у пікселях</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Ticked, the labels are drawn in the family&apos;s bold face</source>
        <translation>Якщо позначено, написи малюються жирним накресленням гарнітури</translation>
    </message>
    <message>
        <source>Space before the text</source>
        <translation>Відступ перед текстом</translation>
    </message>
    <message>
        <source>Pixels before the label&apos;s text</source>
        <translation>Пікселі перед текстом напису</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Pixels drawn for each pixel of the page: 2 for high-density screens</source>
        <translation>Скільки пікселів малювати на кожен піксель сторінки: 2 для екранів високої щільності</translation>
    </message>
    <message>
        <source>Separator colour</source>
        <translation>Колір роздільника</translation>
    </message>
    <message>
        <source>The colour of the line above the navigation block</source>
        <translation>Колір лінії над блоком навігації</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>The colour of the label</source>
        <translation>Колір напису</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>The colour of the picture</source>
        <translation>Колір картинки</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Розмітка</translation>
    </message>
    <message>
        <source>What the site&apos;s pages get: the classic pictures in layers, or the nav markup&apos;s list of links; the command line&apos;s --markup wins over it</source>
        <translation>Що отримують сторінки сайту: класичні картинки в шарах або список посилань розмітки nav; параметр --markup командного рядка має перевагу</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Шаблон сторінки</translation>
    </message>
    <message>
        <source>The page that every page of the site is made from: &quot;built-in&quot;, the program&apos;s own plain page, or a page of your own beside the project file; the command line&apos;s --template wins over it</source>
        <translation>Сторінка, з якої зроблено кожну сторінку сайту: «built-in» — власна проста сторінка програми, або ваша сторінка поруч із файлом проєкту; параметр --template командного рядка має перевагу</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Top of the first main item in pixels</source>
        <translation>Верхній край першого головного пункту в пікселях</translation>
    </message>
    <message>
        <source>Main items&apos; left edge</source>
        <translation>Лівий край головних пунктів</translation>
    </message>
    <message>
        <source>Left edge of the main items and the navigation block in pixels</source>
        <translation>Лівий край головних пунктів і блоку навігації в пікселях</translation>
    </message>
    <message>
        <source>Sub items&apos; left edge</source>
        <translation>Лівий край підпунктів</translation>
    </message>
    <message>
        <source>Left edge of the sub items in pixels</source>
        <translation>Лівий край підпунктів у пікселях</translation>
    </message>
    <message>
        <source>Links&apos; left edge</source>
        <translation>Лівий край посилань</translation>
    </message>
    <message>
        <source>Left edge of the blocks of links in pixels</source>
        <translation>Лівий край блоків посилань у пікселях</translation>
    </message>
    <message>
        <source>Main item height</source>
        <translation>Висота головного пункту</translation>
    </message>
    <message>
        <source>Height of a main item in pixels</source>
        <translation>Висота головного пункту в пікселях</translation>
    </message>
    <message>
        <source>Sub item height</source>
        <translation>Висота підпункту</translation>
    </message>
    <message>
        <source>Height of a sub item in pixels</source>
        <translation>Висота підпункту в пікселях</translation>
    </message>
    <message>
        <source>Gap below main items</source>
        <translation>Проміжок під головними пунктами</translation>
    </message>
    <message>
        <source>Gap below each main item in pixels</source>
        <translation>Проміжок під кожним головним пунктом у пікселях</translation>
    </message>
    <message>
        <source>Gap below sub items</source>
        <translation>Проміжок під підпунктами</translation>
    </message>
    <message>
        <source>Gap below each sub item in pixels</source>
        <translation>Проміжок під кожним підпунктом у пікселях</translation>
    </message>
    <message>
        <source>Extra height of links</source>
        <translation>Додаткова висота посилань</translation>
    </message>
    <message>
        <source>Extra height of an open block of links in pixels</source>
        <translation>Додаткова висота відкритого блоку посилань у пікселях</translation>
    </message>
    <message>
        <source>Gap before the navigation</source>
        <translation>Проміжок перед навігацією</translation>
    </message>
    <message>
        <source>Gap between the last main item and the navigation block in pixels</source>
        <translation>Проміжок між останнім головним пунктом і блоком навігації в пікселях</translation>
    </message>
    <message>
        <source>Main item %1</source>
        <translation>Головний пункт %1</translation>
    </message>
    <message>
        <source>Sub item %1</source>
        <translation>Підпункт %1</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Посилання %1</translation>
    </message>
    <message>
        <source>Quick-jump option %1</source>
        <translation>Варіант швидкого переходу %1</translation>
    </message>
    <message>
        <source>Banner %1</source>
        <translation>Банер %1</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Navigation block</source>
        <translation>Блок навігації</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message>
        <source>Main items, %1</source>
        <translation>Головні пункти, %1</translation>
    </message>
    <message>
        <source>Sub items, %1</source>
        <translation>Підпункти, %1</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>закриті</translation>
    </message>
    <message>
        <source>pointer over</source>
        <translation>під вказівником</translation>
    </message>
    <message>
        <source>open</source>
        <translation>відкриті</translation>
    </message>
    <message>
        <source>Not said: classic</source>
        <translation>Не вказано: класична</translation>
    </message>
    <message>
        <source>Nav: a list of links</source>
        <translation>Nav: список посилань</translation>
    </message>
    <message>
        <source>Classic: pictures in layers</source>
        <translation>Класична: картинки в шарах</translation>
    </message>
    <message>
        <source>Not said: Ukrainian</source>
        <translation>Не вказано: українська</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>NavigationLists</name>
    <message>
        <source>Add a quick-jump option after option %1</source>
        <translation>Додати варіант швидкого переходу після варіанта %1</translation>
    </message>
    <message>
        <source>Remove quick-jump option %1</source>
        <translation>Вилучити варіант швидкого переходу %1</translation>
    </message>
    <message>
        <source>Move quick-jump option %1 up</source>
        <translation>Пересунути варіант швидкого переходу %1 вгору</translation>
    </message>
    <message>
        <source>Move quick-jump option %1 down</source>
        <translation>Пересунути варіант швидкого переходу %1 вниз</translation>
    </message>
    <message>
        <source>Add a quick-jump option</source>
        <translation>Додати варіант швидкого переходу</translation>
    </message>
    <message>
        <source>The list has %1 options, the most it can hold.</source>
        <translation>У списку %1 варіантів — більше він не вміщує.</translation>
    </message>
    <message>
        <source>Add a banner after banner %1</source>
        <translation>Додати банер після банера %1</translation>
    </message>
    <message>
        <source>Remove banner %1</source>
        <translation>Вилучити банер %1</translation>
    </message>
    <message>
        <source>Move banner %1 up</source>
        <translation>Пересунути банер %1 вгору</translation>
    </message>
    <message>
        <source>Move banner %1 down</source>
        <translation>Пересунути банер %1 вниз</translation>
    </message>
    <message>
        <source>Add a banner</source>
        <translation>Додати банер</translation>
    </message>
    <message>
        <source>The row has %1 banners, the most it can hold.</source>
        <translation>У ряду %1 банери — більше він не вміщує.</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Список порожній.</translation>
    </message>
</context>
<context>
    <name>WindowHabits</name>
    <message>
        <source>About the Telvo menu editor</source>
        <translation>Про редактор меню Telvo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telvo menu editor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Edits a site&apos;s project file: the tree of its fold-out menu, the keys of each entry and of the project&apos;s tables, and a live preview of the entry&apos;s page. The files it saves are read alike by the generator window and by the command line telvo-menu.&lt;/p&gt;&lt;p&gt;MIT licence. &lt;a href=&quot;https://telvo.example.org/menu/&quot;&gt;telvo.example.org/menu&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Редактор меню Telvo&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Редагує файл проєкту сайту: дерево його розкладного меню, ключі кожного пункту й таблиць проєкту, а також живий перегляд сторінки пункту. Файли, які він зберігає, однаково читають вікно генератора й командний рядок telvo-menu.&lt;/p&gt;&lt;p&gt;Ліцензія MIT. &lt;a href=&quot;https://telvo.example.org/menu/&quot;&gt;telvo.example.org/menu&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
</context>
<context>
    <name>telvo::editor::ColourField</name>
    <message>
        <source>Choose the colour</source>
        <translation>Вибрати колір</translation>
    </message>
</context>
<context>
    <name>telvo::editor::EditorWindow</name>
    <message>
        <source>Menu tree</source>
        <translation>Дерево меню</translation>
    </message>
    <message>
        <source>Main items, their sub items and sub2 links</source>
        <translation>Головні пункти, їхні підпункти та посилання</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Entr&amp;y</source>
        <translation>Пунк&amp;т</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>Ма&amp;кет</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Стиль</translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation>&amp;Навігація</translation>
    </message>
    <message>
        <source>The preview starts…</source>
        <translation>Перегляд запускається…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Відкрити…</translation>
    </message>
    <message>
        <source>Open a project file</source>
        <translation>Відкрити файл проєкту</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save the project to its file</source>
        <translation>Зберегти проєкт у його файл</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Зберегти &amp;як…</translation>
    </message>
    <message>
        <source>Save the project to another file</source>
        <translation>Зберегти проєкт в інший файл</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Close the editor</source>
        <translation>Закрити редактор</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Add entry after</source>
        <translation>&amp;Додати пункт після</translation>
    </message>
    <message>
        <source>Add an entry after the selected one</source>
        <translation>Додати пункт після вибраного</translation>
    </message>
    <message>
        <source>Add &amp;child</source>
        <translation>Додати &amp;вкладений</translation>
    </message>
    <message>
        <source>Add an entry under the selected one</source>
        <translation>Додати пункт усередину вибраного</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>В&amp;идалити</translation>
    </message>
    <message>
        <source>Delete the selected entry with what lies under it</source>
        <translation>Видалити вибраний пункт разом із вкладеними</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Пересунути в&amp;гору</translation>
    </message>
    <message>
        <source>Move the selected entry before the one above</source>
        <translation>Поставити вибраний пункт перед попереднім</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Пересунути вн&amp;из</translation>
    </message>
    <message>
        <source>Move the selected entry after the one below</source>
        <translation>Поставити вибраний пункт після наступного</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Перейм&amp;енувати</translation>
    </message>
    <message>
        <source>Edit the label of the selected entry in place</source>
        <translation>Змінити напис вибраного пункту на місці</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Команди редагування</translation>
    </message>
    <message>
        <source>The preview is turned off.</source>
        <translation>Перегляд вимкнено.</translation>
    </message>
    <message>
        <source>The preview module is not installed.</source>
        <translation>Модуль перегляду не встановлено.</translation>
    </message>
    <message>
        <source>No preview: %1</source>
        <translation>Немає перегляду: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>The page of the selected entry, as a browser shows it</source>
        <translation>Сторінка вибраного пункту, як її показує браузер</translation>
    </message>
    <message>
        <source>Pictures shown as placeholders: %1</source>
        <translation>Картинки показано заглушками: %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Пункт</translation>
    </message>
    <message>
        <source>Change %1 of %2</source>
        <translation>Змінити %1 для: %2</translation>
    </message>
    <message>
        <source>Entr&amp;y: %1</source>
        <translation>Пунк&amp;т: %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Змінити: %1</translation>
    </message>
    <message>
        <source>compiled-in site</source>
        <translation>вбудований сайт</translation>
    </message>
    <message>
        <source>%1[*] — Telvo menu editor</source>
        <translation>%1[*] — Редактор меню Telvo</translation>
    </message>
    <message>
        <source>%1 — Telvo menu editor</source>
        <translation>%1 — Редактор меню Telvo</translation>
    </message>
    <message>
        <source>The project file cannot be opened:</source>
        <translation>Не вдалося відкрити файл проєкту:</translation>
    </message>
    <message>
        <source>Save — Telvo menu editor</source>
        <translation>Збереження — Редактор меню Telvo</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Збережено %1</translation>
    </message>
    <message>
        <source>Save the project as</source>
        <translation>Зберегти проєкт як</translation>
    </message>
    <message>
        <source>Project files (*.toml);;All files (*)</source>
        <translation>Файли проєктів (*.toml);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Telvo menu editor</source>
        <translation>Редактор меню Telvo</translation>
    </message>
    <message>
        <source>The project has changes that are not saved.</source>
        <translation>У проєкті є незбережені зміни.</translation>
    </message>
    <message>
        <source>Save them first?</source>
        <translation>Зберегти їх спершу?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Завантажити знову</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Лишити мої</translation>
    </message>
    <message>
        <source>Mar&amp;kup</source>
        <translation>&amp;Розмітка</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новий</translation>
    </message>
    <message>
        <source>Start a new project</source>
        <translation>Почати новий проєкт</translation>
    </message>
    <message>
        <source>new project</source>
        <translation>новий проєкт</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Нещодавні</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>Copy the selected entry with what lies under it, and delete it</source>
        <translation>Скопіювати вибраний пункт разом із тим, що під ним, і видалити його</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Copy the selected entry with what lies under it</source>
        <translation>Скопіювати вибраний пункт разом із тим, що під ним</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>Paste the entry copied after the selected one, or under it</source>
        <translation>Вставити скопійований пункт після вибраного або під нього</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Дублювати</translation>
    </message>
    <message>
        <source>Put a copy of the selected entry after it</source>
        <translation>Поставити копію вибраного пункту після нього</translation>
    </message>
    <message>
        <source>Paste at %1</source>
        <translation>Вставити біля: %1</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>Дублювати: %1</translation>
    </message>
    <message>
        <source>Copy an entry first.</source>
        <translation>Спершу скопіюйте пункт.</translation>
    </message>
    <message>
        <source>The project was read from %1, which is not a regular file but a pipe or a device. It exists only in the editor now: Save asks for a file to keep it in.</source>
        <translation>Проєкт прочитано з %1, а це не звичайний файл, а канал чи пристрій. Тепер він є лише в редакторі: «Зберегти» спитає, у який файл його записати.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since the editor read it.</source>
        <translation>Файл %1 змінено на диску відтоді, як редактор його прочитав.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Файл %1 не вдається прочитати: %2</translation>
    </message>
    <message>
        <source>Save over it? What it holds now is lost.</source>
        <translation>Записати поверх нього? Те, що в ньому тепер, буде втрачено.</translation>
    </message>
    <message>
        <source>Save &amp;over it</source>
        <translation>Записати &amp;поверх</translation>
    </message>
    <message>
        <source>%1 has been deleted or moved away on disk. The project exists only in the editor now: save it to keep it.</source>
        <translation>Файл %1 видалено або переміщено на диску. Тепер проєкт є лише в редакторі: збережіть його, щоб не втратити.</translation>
    </message>
    <message>
        <source>%1 on disk cannot be read: %2. The editor keeps its own version, which is not saved.</source>
        <translation>Файл %1 на диску не вдається прочитати: %2. Редактор залишає свою версію, яку не збережено.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk and now holds problems:
%2
The editor keeps its own version, which is not saved.</source>
        <translation>Файл %1 змінено на диску, і тепер у ньому є помилки:
%2
Редактор залишає свою версію, яку не збережено.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk by another program.</source>
        <translation>Файл %1 змінено на диску іншою програмою.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk by another program; reloading it loses the changes made here.</source>
        <translation>Файл %1 змінено на диску іншою програмою; якщо завантажити його знову, зроблені тут зміни буде втрачено.</translation>
    </message>
    <message>
        <source>it has been deleted or moved away</source>
        <translation>його видалено або переміщено</translation>
    </message>
    <message>
        <source>%1 could not be reloaded:
%2
The editor keeps its own version, which is not saved.</source>
        <translation>Файл %1 не вдалося завантажити знову:
%2
Редактор залишає свою версію, яку не збережено.</translation>
    </message>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Відкрити в &amp;браузері</translation>
    </message>
    <message>
        <source>Open the previewed page in the desktop&apos;s browser</source>
        <translation>Відкрити сторінку перегляду в браузері стільниці</translation>
    </message>
    <message>
        <source>No browser opened %1</source>
        <translation>Жоден браузер не відкрив %1</translation>
    </message>
    <message>
        <source>Opened %1 in the browser</source>
        <translation>%1 відкрито в браузері</translation>
    </message>
</context>
<context>
    <name>telvo::editor::FileNotice</name>
    <message>
        <source>Close this notice</source>
        <translation>Закрити це повідомлення</translation>
    </message>
</context>
<context>
    <name>telvo::editor::FontField</name>
    <message>
        <source>File…</source>
        <translation>Файл…</translation>
    </message>
    <message>
        <source>Choose a font file</source>
        <translation>Вибрати файл шрифту</translation>
    </message>
    <message>
        <source>Font files (*.ttf *.otf *.ttc *.otc *.pfb *.pfa *.woff *.woff2)</source>
        <translation>Файли шрифтів (*.ttf *.otf *.ttc *.otc *.pfb *.pfa *.woff *.woff2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>telvo::editor::FormPage</name>
    <message>
        <source>%1 (required)</source>
        <translation>%1 (обов’язково)</translation>
    </message>
    <message>
        <source>%1 *</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>Problem of %1</source>
        <translation>Проблема: %1</translation>
    </message>
    <message>
        <source>Note on %1</source>
        <translation>Примітка до: %1</translation>
    </message>
    <message>
        <source>not said</source>
        <translation>не вказано</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
</context>
<context>
    <name>telvo::editor::MenuModel</name>
    <message>
        <source>Rename %1</source>
        <translation>Перейменувати: %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Пересунути: %1</translation>
    </message>
</context>
<context>
    <name>telvo::editor::NavigationLists</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Quick-jump options</source>
        <translation>Варіанти швидкого переходу</translation>
    </message>
    <message>
        <source>Partner banners</source>
        <translation>Банери партнерів</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>telvo::editor::NumberBox</name>
    <message>
        <source>not given</source>
        <translation>не задано</translation>
    </message>
</context>
<context>
    <name>telvo::editor::RecentFiles</name>
    <message>
        <source>No files yet</source>
        <translation>Ще немає файлів</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>&amp;Очистити список</translation>
    </message>
</context>
</TS>
