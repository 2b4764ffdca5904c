#pragma once
// Loading assets/cars.json: {"cars": {"Aston_Martin_DB9": {...}, ...}}, all eleven templates.
#include <string>
#include <string_view>
#include <vector>

#include "content/data/car_template_data.h"
#include "content/data/data_result.h"

// The templates in CAR_NAME order (index = CAR_NAME value). A missing or unknown template, a
// missing field, or a car that cannot be built (a wheel outside the body, the cabin running
// past the tail, the centre of mass outside the wheelbase) refuses the whole file.
DataResult<std::vector<CarTemplateData>> loadCarTemplates(const std::string& path);
DataResult<std::vector<CarTemplateData>> parseCarTemplates(std::string_view jsonText, const std::string& sourceName);

// The template of that name, or nullptr.
const CarTemplateData* findCarTemplate(const std::vector<CarTemplateData>& templates, std::string_view name);
