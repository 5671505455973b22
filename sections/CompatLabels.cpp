#include "sections/Compat.h"

#include <cstdint>
#include <string_view>

// The words on the compiled-in menu's pictures, until the menu content
// carries them: this table is the one place they live, and
// compiledPictureLabels() the one function that reads it. Once the content
// has its labels, compiledPictureLabels() becomes pictureLabels() over the
// compiled-in content and this file goes.
namespace telvo {
namespace {

struct LabelAt {
    std::int32_t item;
    std::int32_t subItem; // 0 for the main item itself
    std::string_view label;
};

constexpr LabelAt compiledLabels[] = {
    {1, 0, "Компанія"},
    {1, 1, "Про нас"},
    {1, 2, "Історія компанії"},
    {1, 3, "Наші партнери"},
    {1, 4, "Контакти"},
    {2, 0, "Послуги"},
    {2, 1, "Консалтинг"},
    {2, 2, "ІТ-аудит"},
    {2, 3, "Аутсорсинг ІТ-послуг"},
    {2, 4, "Інтеграція систем"},
    {2, 5, "Супровід"},
    {2, 6, "Навчання"},
    {2, 7, "Замовити"},
    {3, 0, "Програмне забезпечення"},
    {3, 1, "Огляд"},
    {3, 2, "Розробка на замовлення"},
    {3, 3, "Продукти"},
    {3, 4, "Веб-сайти та портали"},
    {3, 5, "Бази даних"},
    {3, 6, "Мобільні додатки"},
    {3, 7, "Тестування програм"},
    {3, 8, "Ліцензії"},
    {3, 9, "Завантаження"},
    {3, 10, "Документація"},
    {3, 11, "Питання та відповіді"},
    {4, 0, "Мережі та обладнання"},
    {4, 1, "Мережеві рішення"},
    {4, 2, "Обладнання"},
    {4, 3, "Центри обробки даних"},
    {4, 4, "Віртуалізація серверів"},
    {4, 5, "Резервування"},
    {4, 6, "Впроваджені проєкти"},
    {4, 7, "Готові рішення"},
    {4, 8, "Замовлення обладнання"},
    {5, 0, "Підтримка"},
    {5, 1, "Допомога"},
    {5, 2, "Заявка"},
    {6, 0, "Клієнтам"},
    {6, 1, "Новини компанії"},
    {6, 2, "Вакансії та кар'єра"},
    {6, 3, "Ціни"},
    {6, 4, "Наші клієнти"},
    {6, 5, "Сертифікати та нагороди"},
    {6, 6, "Статті та огляди"},
    {6, 7, "Форум користувачів"},
    {6, 8, "Пошук по сайту"},
    {6, 9, "Корисне"},
    {7, 0, "Карта сайту"},
};

} // namespace

std::vector<PictureLabel> compiledPictureLabels()
{
    std::vector<PictureLabel> labels;
    for (const LabelAt &at : compiledLabels) {
        const std::string item = std::to_string(at.item);
        const std::string image =
            at.subItem == 0 ? "menuimg0-" + item : "menuimg" + item + "-" + std::to_string(at.subItem);
        labels.push_back({image, std::string(at.label)});
    }
    return labels;
}

} // namespace telvo
