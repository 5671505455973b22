<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>telvo::TForm1</name>
    <message>
        <source>Telvo menu generator</source>
        <translation>Генератор меню Telvo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є цілим числом</translation>
    </message>
    <message>
        <source>The command failed.</source>
        <translation>Команда не виконалася.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Sub3 item</source>
        <translation>Підпункт 3</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутрішні</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Зовнішні</translation>
    </message>
    <message>
        <source>HEAD</source>
        <translation>HEAD</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>BODY</source>
        <translation>BODY</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копія</translation>
    </message>
    <message>
        <source>Ac</source>
        <translation>Ac</translation>
    </message>
    <message>
        <source>The window could not be started.</source>
        <translation>Не вдалося відкрити вікно.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лівий край</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Active items</source>
        <translation>Активні пункти</translation>
    </message>
    <message>
        <source>Vertical spacing</source>
        <translation>Відступи</translation>
    </message>
    <message>
        <source>Code generation</source>
        <translation>Генерація коду</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Пункти</translation>
    </message>
    <message>
        <source>Sub items</source>
        <translation>Підпункти</translation>
    </message>
    <message>
        <source>Sub2 items</source>
        <translation>Підпункти 2</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Пункт</translation>
    </message>
    <message>
        <source>Sub item</source>
        <translation>Підпункт</translation>
    </message>
    <message>
        <source>Sub2 item</source>
        <translation>Підпункт 2</translation>
    </message>
    <message>
        <source>End item</source>
        <translation>Кінець</translation>
    </message>
</context>
</TS>
